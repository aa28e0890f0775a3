/*
 * Drives the whole app through scripted taps and waits, and checks what a launch, a save and a
 * change of scene do to the menus, the screen orientation, the language, the sound and the
 * reported events. Tests that need a child store the profile before launching, and they wait for a
 * menu before reaching for a singleton such as the sound manager. A change of scene is requested
 * from the loading manager and then awaited by scene name, because a loading scene comes in
 * between. The practice game serves as the other scene, and its constants bound the play time that
 * is expected.
 */
#include <gtest/gtest.h>

#include "engine/services/Localization.h"
#include "engine/services/Screen.h"
#include "src/audio/SoundManager.h"
#include "src/content/LevelData.h"
#include "src/enums/Gender.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/LoadingManager.h"
#include "src/root/MainManager.h"
#include "src/shell/tests/PracticeGame.h"
#include "src/shell/tests/ScenarioFixture.h"

namespace tovik::testing {
namespace {

using engine::services::ScreenOrientation;

constexpr const char* kAnaId = "0f8fad5b-d9cb-469f-a165-70867728950e";

class PracticeGameTest : public ScenarioTest {
protected:
    // A child on the device, then the practice game opened from the home screen.
    void OpenPracticeGame() {
        // The profile has to be stored before the launch. Without one the app stops at the
        // information page and the wait for the main menu would fail.
        SaveProfiles({ChildProfile("Ana", kAnaId)});
        Launch();
        Script("wait-until menu Main within 3");
        LoadingManager::LoadWithLoadingScene(std::string(PracticeGame::kSceneName), "main");
        ArriveIn("practice");
    }
};

// No profile is stored, so the information page opens over the profile form. The form waits on the
// stack meanwhile, and going back takes it off again, which leaves the stack empty.
TEST_F(ScenarioTest, AFirstLaunchShowsTheInformationPageAndBackLeadsToTheProfileForm) {
    Launch();
    Script(R"(
        wait-until menu ProfileInfo within 3
        expect scene main
        expect stack ProfileCreation
        expect active Menus/ProfileInfo/BackButton
        tap Menus/ProfileInfo/BackButton
        wait-until menu ProfileCreation within 2
        expect stack empty
    )");
    EXPECT_EQ(App().GetApp().Screen().Orientation(), ScreenOrientation::Portrait);
}

// The extra second after the form appears is the point of the test: a single press that closed two
// menus would have taken the form away by then.
TEST_F(ScenarioTest, TheDeviceBackKeyClosesOneMenuPerPress) {
    Launch();
    Script(R"(
        wait-until menu ProfileInfo within 3
        back
        wait-until menu ProfileCreation within 2
        wait 1
        expect menu ProfileCreation
    )");
}

TEST_F(ScenarioTest, ALaunchWithProfilesShowsTheMainMenuWithTheChildsSettings) {
    auto ana = ChildProfile("Ana", kAnaId);
    ana->SetMusicOn(false);
    ana->SetLanguage(static_cast<int>(SystemLanguage::Spanish));
    SaveProfiles({ana});

    Launch();
    Script(R"(
        wait-until menu Main within 3
        expect stack empty
        tap Menus/Main/TopBar/SideBarButton
        wait 0.3
        tap SideBar/Panel/AboutButton
        wait-until menu About within 2
        back
        wait-until menu Main within 2
    )");
    EXPECT_EQ(App().GetApp().Screen().Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(App().GetApp().Localization().CurrentLanguage(), "Spanish");
    ASSERT_NE(SoundManager::Instance(), nullptr);
    // Only the music was switched off in the profile, so the two volumes must come out different,
    // 0 and 1.
    EXPECT_EQ(SoundManager::Instance()->MusicVolume(), 0);
    EXPECT_EQ(SoundManager::Instance()->SFXVolume(), 1);
}

TEST_F(ScenarioTest, ASaveReappliesTheLanguageAndVolumesWithoutCuttingThePromptThatPlays) {
    SaveProfiles({ChildProfile("Ana", kAnaId)});
    Launch();
    Script("wait-until menu Main within 3");
    SoundManager* sounds = SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    sounds->PlaySound(SoundName::VO_BALLOONS_START);
    // The prompt has to be speaking before the save, or the last check of the test would say
    // nothing about the save.
    ASSERT_TRUE(sounds->VOSource().IsPlaying());

    const auto ana = SaveGameManager::Instance()->CurrentPlayer();
    ana->SetLanguage(static_cast<int>(SystemLanguage::Spanish));
    ana->SetAudioOn(false);
    // The setters change the profile; the running app is checked only after this save, which has
    // to apply both the language and the volumes.
    SaveGameManager::Instance()->SaveData();
    EXPECT_EQ(App().GetApp().Localization().CurrentLanguage(), "Spanish");
    EXPECT_EQ(sounds->SFXVolume(), 0);
    EXPECT_TRUE(sounds->VOSource().IsPlaying()) << "a save is no reason to stop talking";
}

TEST_F(ScenarioTest, ASceneChangeGoesThroughLoadingAndTheMainSceneStartsAfreshOnReturn) {
    SaveProfiles({ChildProfile("Ana", kAnaId)});
    Launch();
    Script("wait-until menu Main within 3");

    LoadingManager::LoadWithLoadingScene(std::string(PracticeGame::kSceneName), "main");
    // The start prompt must already have been heard when the practice scene is reached, while the
    // music may follow up to a second later.
    Script(R"(
        wait-until scene loading within 2
        wait-until scene practice within 5
        expect sound VO_BALLOONS_START
        wait-until sound MUSIC_GAME_BALLOONS within 1
    )");
    EXPECT_EQ(App().GetApp().Screen().Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(App().GetApp().Screen().AutorotateToPortrait());

    // A request made while another change of scene is running is dropped, so the way back is asked
    // for only after this arrival.
    ArriveIn("practice");
    LoadingManager::LoadWithLoadingScene("main", std::string(PracticeGame::kSceneName));
    Script(R"(
        wait-until scene main within 5
        wait-until menu Main within 3
        expect stack empty
    )");
    EXPECT_EQ(App().GetApp().Screen().Orientation(), ScreenOrientation::Portrait);
    EXPECT_TRUE(App().GetApp().Screen().AutorotateToPortraitUpsideDown());
    ASSERT_NE(SoundManager::Instance(), nullptr);
    EXPECT_FALSE(SoundManager::Instance()->MusicSource().IsPlaying())
        << "arriving home silences the game's music";
    EXPECT_EQ(MainManager::Instance()->GetGameObject().Name(), "App")
        << "the first root lives on; the new scene's copy removed itself";
}

TEST_F(PracticeGameTest, ASaveDuringAGameKeepsItsMusicPlaying) {
    OpenPracticeGame();
    // The test saves nothing itself; the four seconds give the game time to make its own save.
    Script(R"(
        wait-until event GameStarted within 3
        mark
        wait 4
    )");
    ASSERT_NE(SoundManager::Instance(), nullptr);
    EXPECT_TRUE(SoundManager::Instance()->MusicSource().IsPlaying())
        << "the play's save re-applied the volumes, not silence";
}

TEST_F(PracticeGameTest, TheGameLoopsPlayAfterPlayAndAPauseStopsItsClock) {
    OpenPracticeGame();
    Script(R"(
        wait-until event GameStarted Game=GAME_PRACTICE Language=English Score=0 Difficulty=0 within 3
        wait 1
    )");
    // At a time scale of 0 the game clock stands still, so the script below has to wait in real
    // time.
    App().GetApp().Engine().Clock().SetTimeScale(0);
    Script(R"(
        wait-real 20
        expect no-event LevelCompleted
    )");
    App().GetApp().Engine().Clock().SetTimeScale(1);
    // Nothing is tapped between the plays: once the first is completed, the second GameStarted and
    // the second start prompt must have come by themselves.
    Script(R"(
        wait-until event LevelCompleted Success=True within 15
        expect event GameStarted count 2
        expect sound VO_GENERIC_FINISH
        expect sound VO_BALLOONS_START count 2
    )");
    const auto& events = Target().Events();
    const auto completed = std::find_if(events.begin(), events.end(),
                                        [](const auto& e) { return e.name == "LevelCompleted"; });
    // These two checks end the test early, because the code below dereferences the iterator and
    // reads entries 5 and 6.
    ASSERT_NE(completed, events.end());
    ASSERT_EQ(completed->parameters.size(), 7u);
    EXPECT_EQ(completed->parameters[5].first, "Success");
    EXPECT_EQ(completed->parameters[6].first, "TimeSpent");
    const double timeSpent = std::stod(completed->parameters[6].second);
    // One second was played before the pause and the pause took 20, so a clock that counted the
    // pause would report at least 21 seconds.
    EXPECT_LT(timeSpent, 20) << "the paused seconds are not play time";
    EXPECT_GT(timeSpent, PracticeGame::kPlaySeconds + PracticeGame::kEndDelay);
}

TEST_F(ScenarioTest, ARelayWithoutListenerIsDroppedAndOneWithAListenerArrives) {
    Launch();
    Script("wait-until menu ProfileInfo within 3");
    MainManager* main = MainManager::Instance();
    ASSERT_NE(main, nullptr);
    // Sent before the test subscribes, so neither this null nor the true that follows may turn up
    // in the results.
    main->SetLevelData(nullptr);
    main->SetPreflightResult(true);

    std::vector<bool> results;
    const auto id =
        main->OnPreflightResult.Subscribe([&results](bool ok) { results.push_back(ok); });
    main->SetPreflightResult(false);
    // The listener holds a reference to the local vector, so it is removed by its id before that
    // vector goes out of scope.
    main->OnPreflightResult.Unsubscribe(id);
    EXPECT_EQ(results, std::vector<bool>{false});
}

}  // namespace
}  // namespace tovik::testing
