/*
 * Plays the home screen and what can be reached from it: the game tile and its measurement, the
 * skill report, the side bar, the game information, the pause menu, the subtitles and changes of
 * scene under hasty taps. The fixture stores a child of a chosen age and score, launches and waits
 * for the main menu; the tests then move by tap scripts and read the live objects of the scene.
 * Objects are looked up again after a change of scene, since the scene is built anew on return.
 * Tests that launch more than once quit and delete the stored players between rounds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "src/audio/SoundManager.h"
#include "src/games/balloons/Balloon.h"
#include "src/games/balloons/GameManagerBalloons.h"
#include "src/menus/UIGameSelect.h"
#include "src/menus/UISideBar.h"
#include "src/menus/UISkillReport.h"
#include "src/profiles/CalendarMonth.h"
#include "src/profiles/PlayerJson.h"
#include "src/root/LoadingManager.h"
#include "src/shell/tests/ScenarioFixture.h"
#include "src/ui/LocalizedText.h"

namespace tovik::testing {
namespace {

constexpr const char* kAnaId = "0f8fad5b-d9cb-469f-a165-70867728950e";
// Tests append a slash and a button's name to this path, so it ends without a slash.
constexpr const char* kTile = "Menus/Main/Scroll/Grid/GAME_BALLOONS";

// A child of `years`, or without a birth date for 0, with that letter-shape score.
std::shared_ptr<PlayerData> Child(int years, int score) {
    // Starts from the fixture's ready profile and lays the score and, for more than 0 years, the
    // birth date over it as JSON.
    auto child = ChildProfile("Ana", kAnaId);
    const CalendarMonth today = LocalCalendarMonth();
    std::string json = std::string(R"({"_uniqueId":")") + kAnaId + R"(","_name":"Ana",)";
    if (years > 0) {
        // Counted back from the current month, so the child has the same age whenever the test
        // runs: in month 5 of 2024, 3 years give month 5 and year 2021. The comma belongs to this
        // optional part, which keeps the text valid JSON without it too.
        json += R"("_birthdayMonth":)" + std::to_string(today.month) + R"(,"_birthdayYear":)" +
                std::to_string(today.year - years) + ",";
    }
    json += R"("_reports":[{"Score":)" + std::to_string(score) + R"(,"MaxScore":100,"Skill":2}]})";
    // An empty answer means the text was accepted. A mistake in the JSON is thus reported here and
    // not later as a puzzling measurement.
    EXPECT_EQ(ApplyJsonText(json, *child), "");
    return child;
}

class MainMenuFlowTest : public ScenarioTest {
protected:
    void LaunchWith(std::shared_ptr<PlayerData> child) {
        SaveProfiles({std::move(child)});
        Launch();
        Script("wait-until menu Main within 3");
    }

    // Gives the key of the tile's text and not its words, so the checks do not depend on the
    // interface language. A missing tile is recorded as a failure and gives an empty key, which
    // spares the caller a read through null.
    std::string Measurement() {
        const auto* tile = App().GetApp().Engine().Scenes().FindObject(kTile);
        if (tile == nullptr) {
            ADD_FAILURE() << "no tile";
            return "";
        }
        return tile->GetComponent<UIGameSelect>()->_measurementText->Key();
    }

    // Meant for use after arriving in the balloons scene. The callers ask for the game each time
    // and do not hold the reference across a change of scene.
    GameManagerBalloons& Game() {
        return *dynamic_cast<GameManagerBalloons*>(GameManagerBase::Instance());
    }

    // How often the app has arrived in each scene from now on: once per scene built for it.
    const std::map<std::string, int>& CountArrivals() {
        // Drops what an earlier launch counted and subscribes to the scene manager of the running
        // app, so it has to be called again after each launch. The returned reference keeps
        // following later arrivals.
        arrivals_.clear();
        App().GetApp().Engine().Scenes().OnActiveSceneChanged.Subscribe(
            [this](const std::string&, const std::string& scene) { ++arrivals_[scene]; });
        return arrivals_;
    }

    // Pops the balloons that carry the target letter, one by one, until none is left. Balloons and
    // target are read afresh for each tap, as a hit may change both.
    void PlayARoundRight() {
        ASSERT_TRUE(App().RunUntil([this] { return !Game().IsWaiting(); }, 5));
        while (!Game().Balloons().empty()) {
            for (const Balloon* balloon : Game().Balloons()) {
                if (balloon->GetLetter() == Game().TargetLetter()) {
                    Script("tap Balloons/" + balloon->GetGameObject().Name() + "\nwait 0.4");
                    // The tap and the wait can change the list that this loop walks over, so the
                    // loop is left at once and the search starts again on the new list.
                    break;
                }
            }
        }
        Script("wait-until event LevelCompleted within 20");
    }

    std::map<std::string, int> arrivals_;
};

// The child is three years old with a score of 10, which lies below her age. One round without a
// mistake is enough to reach her level, and the tile read at the end is the one built on return.
TEST_F(MainMenuFlowTest, ATileSaysHowFarTheChildHasComeAndReturningFromAGameRebuildsIt) {
    LaunchWith(Child(3, 10));  // a level for two and a half year olds
    EXPECT_EQ(Measurement(), "MENU_BELOW_AGE");
    Script(std::string("tap ") + kTile + "/PlayButton");
    ArriveIn("balloons");
    PlayARoundRight();  // the score rises into the level for three year olds
    GoHomeThroughPause();
    EXPECT_EQ(Measurement(), "MENU_AT_AGE");
}

TEST_F(MainMenuFlowTest, TheSkillReportFollowsTheRoundsAndAResetClearsIt) {
    LaunchWith(Child(3, 10));
    const std::string row = "Menus/Report/Scroll/List/GAME_BALLOONS_MatchingLetterShapes";
    // Looks the row up on each call, because the test leaves the main scene and comes back between
    // two readings.
    const auto reportSays = [&]() -> std::string {
        const auto* object = App().GetApp().Engine().Scenes().FindObject(row);
        if (object == nullptr) {
            ADD_FAILURE() << "no report row";
            return "";
        }
        // The row shows the level's words beside the bar, or, unmeasured, under it.
        const auto* report = object->GetComponent<UISkillReport>();
        // Turns the text's characters into UTF-8 so that they can be compared with the localized
        // strings.
        const auto plain = [](const engine::ui::Text* text) {
            return engine::text::EncodeUtf8(text->GetRichText().Characters());
        };
        const std::string beside = plain(report->_ageLevelText);
        return beside.empty() ? plain(report->_measurementText) : beside;
    };
    const auto text = [this](const char* key) { return App().GetApp().Localization().Get(key); };
    OpenFromSideBar("ReportButton", "Report");
    EXPECT_EQ(reportSays(), text("MENU_BELOW_AGE"));
    Script(R"(
        tap Menus/Report/BackButton
        wait-until menu Main within 2
        wait 0.5
    )");
    Script(std::string("tap ") + kTile + "/PlayButton");
    ArriveIn("balloons");
    PlayARoundRight();
    GoHomeThroughPause();
    OpenFromSideBar("ReportButton", "Report");
    EXPECT_EQ(reportSays(), text("MENU_AT_AGE"))
        << "the round moved the child into her age's level";
    // The reset asks for confirmation first. Only the delete button of that second menu clears the
    // score, and the report then comes back by itself.
    Script("tap " + row + R"(/ResetButton
        wait-until menu ReportDeletion within 2
        tap Menus/ReportDeletion/DeleteButton
        wait-until menu Report within 2
        wait 0.5
    )");
    EXPECT_EQ(reportSays(), text("MENU_NOT_MEASURED")) << "the report shown again after the reset";
}

TEST_F(MainMenuFlowTest, AChildWithoutBirthDateIsNotMeasured) {
    // 0 years leaves the birth date out, so there is a score of 40 but no age to hold it against.
    LaunchWith(Child(0, 40));
    EXPECT_EQ(Measurement(), "MENU_NOT_MEASURED");
}

TEST_F(MainMenuFlowTest, BackOnTheHomeScreenOpensAndClosesTheSideBarAndAnyMenuClosesIt) {
    LaunchWith(Child(3, 0));
    // The pointer is kept for the whole test, which works because the test never leaves the main
    // scene.
    auto* sideBar = App().GetApp().Engine().Scenes().FindObjectOfType<UISideBar>();
    ASSERT_NE(sideBar, nullptr);
    // On the home screen the back key toggles the bar, while on a page such as LearnMore it leads
    // home; the test needs both cases to tell them apart.
    Script("back\nwait 0.5");
    EXPECT_TRUE(sideBar->IsOpen());
    Script("back\nwait 0.5");
    EXPECT_FALSE(sideBar->IsOpen());
    Script("tap Menus/Main/TopBar/SideBarButton\nwait 0.5");
    EXPECT_TRUE(sideBar->IsOpen());
    Script("tap SideBar/Panel/LearnMoreButton\nwait-until menu LearnMore within 2");
    EXPECT_FALSE(sideBar->IsOpen()) << "a menu shown closes the bar";
    Script("back\nwait-until menu Main within 2\nwait 0.5");
    EXPECT_FALSE(sideBar->IsOpen()) << "back on a page goes home, it does not open the bar";
}

TEST_F(MainMenuFlowTest, TheInformationToggleReadsTheDescriptionAndLeavingSilencesIt) {
    LaunchWith(Child(3, 0));
    Script(std::string("tap ") + kTile + R"(/InfoButton
        wait-until menu GameInfo within 2
        wait 0.5
        mark
        tap Menus/GameInfo/Card/AudioToggle
        expect sound VO_INTERFACE_HELP_BALLOONS
    )");
    auto* sounds = SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE(sounds->VOSource().IsPlaying());
    Script("tap Menus/GameInfo/Card/AudioToggle\nwait 0.1");
    EXPECT_FALSE(sounds->VOSource().IsPlaying()) << "switched off";
    // The voice is switched on once more before leaving, or there would be nothing for the page to
    // silence.
    Script("tap Menus/GameInfo/Card/AudioToggle\nwait 0.1\nback\nwait-until menu Main within 2");
    EXPECT_FALSE(sounds->VOSource().IsPlaying()) << "leaving the page silences it";
}

TEST_F(MainMenuFlowTest, ThePauseMenuStopsTheGameAndHomeLeadsBackToTheMainMenu) {
    LaunchWith(Child(3, 0));
    Script(std::string("tap ") + kTile + "/PlayButton");
    ArriveIn("balloons");
    // The game is past its opening wait here, so the silence that follows is due to the pause and
    // not to a game that has not begun.
    ASSERT_TRUE(App().RunUntil([this] { return !Game().IsWaiting(); }, 5));
    // The reminder to find the letter has to run on the game clock: 40 real seconds in the pause
    // menu must not bring it, and 30 seconds of play afterwards must.
    Script(R"(
        mark
        back
        wait-until menu Pause within 2
        wait-real 40
        expect no-sound VO_BALLOONS_FIND_LETTER
        back
        wait-until menu none within 2
        wait 30
        expect sound VO_BALLOONS_FIND_LETTER
        tap Menus/GameBar/PauseButton
        wait-until menu Pause within 2
        tap Menus/Pause/Card/HomeButton
        wait-until scene main within 5
        wait-until menu Main within 3
    )");
    // Home was chosen from the pause menu, so the clock must have been set going again on the way.
    EXPECT_EQ(App().GetApp().Engine().Clock().TimeScale(), 1);
}

TEST_F(MainMenuFlowTest, ASceneLeftWhilePausedDoesNotLeaveTheNextOneStandingStill) {
    LaunchWith(Child(3, 0));
    Script(std::string("tap ") + kTile + "/PlayButton");
    ArriveIn("balloons");
    Script("tap Menus/GameBar/PauseButton\nwait-until menu Pause within 2");
    // The pause must really hold at this point, or the 1 expected at the end would prove nothing.
    ASSERT_EQ(App().GetApp().Engine().Clock().TimeScale(), 0);
    // Not through the menu's home button: the pause menu goes with its scene, never hidden.
    LoadingManager::LoadWithLoadingScene("main", "balloons");
    Script("wait-until scene main within 5\nwait-until menu Main within 3\nwait 1");
    EXPECT_EQ(App().GetApp().Engine().Clock().TimeScale(), 1);
}

// Quick taps, as a child's: three on consecutive frames, or two 0.3 s apart.
struct QuickTaps {
    // Names the pattern in the trace of a failed check.
    const char* name;
    // Script lines to put between two taps, ending in a line break; empty when the taps follow
    // each other directly.
    const char* between;
    int taps;
};
// The gap is counted in real time, so it also passes on the pause menu, where the game clock
// stands still.
constexpr QuickTaps kQuickTaps[] = {{"three on consecutive frames", "", 3},
                                    {"two 0.3 s apart", "wait-real 0.3\n", 2}};

// Writes one tap per line and puts the gap before each tap but the first, so no wait trails
// behind. Two taps 0.3 s apart on a path P give the lines "tap P", "wait-real 0.3" and "tap P".
std::string TapsOn(const std::string& path, const QuickTaps& pattern) {
    std::string script;
    for (int tap = 0; tap < pattern.taps; ++tap) {
        script += (tap > 0 ? pattern.between : "") + std::string("tap ") + path + "\n";
    }
    return script;
}

TEST_F(MainMenuFlowTest, QuickTapsOnPlayOrOnThePauseMenusHomeChangeTheSceneOnce) {
    for (const QuickTaps& pattern : kQuickTaps) {
        SCOPED_TRACE(pattern.name);
        LaunchWith(Child(3, 0));
        const std::map<std::string, int>& arrivals = CountArrivals();
        // The three seconds after the start give a second load of the scene time to show itself as
        // another GameStarted or another start prompt.
        Script(TapsOn(std::string(kTile) + "/PlayButton", pattern) + R"(
            wait-until scene balloons within 5
            wait-until event GameStarted within 5
            wait 3
            expect event GameStarted count 1
            expect sound VO_BALLOONS_START count 1
        )");
        // A scene that was never reached has no entry, and at() then throws, which fails the test
        // as well.
        EXPECT_EQ(arrivals.at("balloons"), 1);

        Script("tap Menus/GameBar/PauseButton\nwait-until menu Pause within 2\n" +
               TapsOn("Menus/Pause/Card/HomeButton", pattern) + R"(
            wait-until scene main within 5
            wait-until menu Main within 3
            wait-real 3
            expect scene main
            expect menu Main
            expect stack empty
        )");
        EXPECT_EQ(arrivals.at("main"), 1);
        // Still 1 after going home: the surplus taps on the home button did not send the app back
        // into the game.
        EXPECT_EQ(arrivals.at("balloons"), 1);
        // The app is ended before its players are deleted, so that it cannot store them again and
        // the next pattern begins with its own child alone.
        Quit();
        std::filesystem::remove_all(data_.Root() / "players");
    }
}

TEST_F(MainMenuFlowTest, AChangeOfSceneDropsEveryOtherRequestUntilItHasEnded) {
    LaunchWith(Child(3, 0));
    const std::map<std::string, int>& arrivals = CountArrivals();
    // Only this first request may count. The second asks for the same scene at once, the third for
    // another scene 0.3 seconds into the change.
    LoadingManager::LoadWithLoadingScene("balloons", "main");
    LoadingManager::LoadWithLoadingScene("balloons", "main");
    Script("wait-real 0.3");
    LoadingManager::LoadWithLoadingScene("practice", "main");
    // Two real seconds after the arrival give a request that was queued and not dropped time to
    // take effect.
    Script("wait-until scene balloons within 5\nwait-real 2\nexpect scene balloons");
    EXPECT_EQ(arrivals.at("balloons"), 1);
    EXPECT_FALSE(arrivals.contains("practice"));
    // Once it has ended, the next request is heard.
    LoadingManager::LoadWithLoadingScene("main", "balloons");
    Script("wait-until scene main within 5\nwait-until menu Main within 3");
    EXPECT_EQ(arrivals.at("main"), 1);
}

TEST_F(MainMenuFlowTest, SubtitlesShowWhileAPromptSpeaksOnlyWhenTheProfileAsksForThem) {
    for (const bool textOn : {true, false}) {
        SCOPED_TRACE(textOn ? "subtitles on" : "subtitles off");
        auto child = Child(3, 0);
        // The same prompt is played in both rounds, so this setting alone decides whether the band
        // shows.
        child->SetTextOn(textOn);
        LaunchWith(child);
        Script(std::string("tap ") + kTile + R"(/InfoButton
            wait-until menu GameInfo within 2
            tap Menus/GameInfo/Card/AudioToggle
            wait 0.2
        )");
        Script(textOn ? "expect active Subtitles/Band" : "expect inactive Subtitles/Band");
        // A voice-over stopped early takes its subtitle with it.
        SoundManager::Instance()->StopVoiceOver();
        Script("wait 0.1\nexpect inactive Subtitles/Band");
        Quit();
        std::filesystem::remove_all(data_.Root() / "players");
    }
}

}  // namespace
}  // namespace tovik::testing
