/*
 * Gives the flow tests an app without a window that they can launch, close and drive by script
 * within one process. Launch builds the app from Settings and wraps it in a target, Script runs
 * text against that target, and Quit takes both down. The helpers below are made of such scripts
 * and expect to start from a particular menu or scene. State that outlives the app, such as the
 * data folder, belongs to the fixture, so a test can quit and launch again on the same files.
 */
#include "src/shell/tests/ScenarioFixture.h"

#include "engine/core/Random.h"
#include "engine/ui/OpacityGroup.h"
#include "src/profiles/CalendarMonth.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/LoadingManager.h"
#include "src/shell/tests/PracticeGame.h"

namespace tovik::testing {

ScenarioTest::ScenarioTest() {
    WritePracticeGameContent(content_.Root());
}

ScenarioTest::~ScenarioTest() {
    // The app goes first, so it does not run on while the seed and date change, and its callbacks
    // into this fixture end before the members do.
    Quit();
    // A script's seed and date hold for the whole process: the next test starts without them.
    engine::Random::FixSeedForTests(std::nullopt);
    FixLocalDate(std::nullopt);
}

// Built anew for each launch and restart, so a changed dataFolder_ takes effect the next time.
App::Settings ScenarioTest::Settings() {
    App::Settings settings;
    settings.paths = {
        TOVIK_SOURCE_DIR "/content", TOVIK_BUILT_CONTENT_DIR, dataFolder_, {content_.Root()}};
    settings.openUrl = [this](const std::string& url) {
        openedUrls_.push_back(url);
        return true;
    };
    settings.registerMoreScenes = [](engine::SceneManager& scenes, const SceneKit& kit) {
        RegisterPracticeScene(scenes, kit);
    };
    settings.makeSpeech = speech_;
    return settings;
}

void ScenarioTest::Launch() {
    std::ostringstream errors;
    app_ = HeadlessApp::Launch(Settings(), errors);
    ASSERT_NE(app_, nullptr) << errors.str();
    // The target gets a way to build the app again inside app_, which is what a script's restart
    // uses.
    target_ = std::make_unique<AppTarget>(
        *app_, HeadlessApp::RelaunchIn(app_, [this] { return Settings(); }));
    target_->SetTextVoice([this](const std::string& text, const std::string& language,
                                 std::string& why) { return voice_.Speak(text, language, why); });
}

void ScenarioTest::Quit() {
    // The target refers to the app, so it must go before it.
    target_.reset();
    app_.reset();
}

// Expects a data folder without readable profiles, since it waits for the menu of a first launch.
// Saving through the app gives files in its own format, and the app is closed again afterwards.
void ScenarioTest::SaveProfiles(const std::vector<std::shared_ptr<PlayerData>>& profiles) {
    Launch();
    Script("wait-until menu ProfileInfo");
    SaveGameManager* saves = SaveGameManager::Instance();
    ASSERT_NE(saves, nullptr);
    saves->UsersData().AddPlayers(profiles);
    saves->SaveData();
    Quit();
}

void ScenarioTest::Script(std::string_view text) {
    std::ostringstream out;
    std::ostringstream err;
    const automation::RunResult result = automation::RunText(text, *target_, out, err);
    // A failed script is reported with its full output, but the test goes on to its next line.
    EXPECT_TRUE(result.passed) << out.str() << err.str();
}

void ScenarioTest::OpenFromSideBar(std::string_view button, std::string_view menu) {
    Script(
        "wait-until menu Main within 3\ntap Menus/Main/TopBar/SideBarButton\nwait 0.5\ntap "
        "SideBar/Panel/" +
        std::string(button) + "\nwait-until menu " + std::string(menu) + " within 2\nwait 0.5");
}

void ScenarioTest::ArriveIn(std::string_view scene) {
    Script("wait-until scene " + std::string(scene) + " within 5");
    const LoadingManager* loading = LoadingManager::Instance();
    ASSERT_NE(loading, nullptr);
    const engine::ui::OpacityGroup* overlay = loading->_overlayGroup;
    ASSERT_NE(overlay, nullptr);
    // The scene can be current while the overlay still takes the input, so this runs the app for
    // up to 3 seconds until taps can reach the scene.
    EXPECT_TRUE(App().RunUntil([overlay] { return !overlay->BlocksInput(); }, 3))
        << "the loading overlay stays over " << scene;
}

// Starts from the Main menu. The last wait lets the app act on the deletion before a caller quits.
void ScenarioTest::DeleteCurrentChildThroughTheForm() {
    OpenFromSideBar("EditProfileButton", "ProfileCreation");
    Script(R"(
        tap Menus/ProfileCreation/RemoveButton
        wait-until menu ProfileDeletion within 2
        tap Menus/ProfileDeletion/DeleteButton
        wait 1
    )");
}

// Needs a game scene with the game bar. Waiting for the overlay first means the next taps reach
// the home screen.
void ScenarioTest::GoHomeThroughPause() {
    Script(R"(
        tap Menus/GameBar/PauseButton
        wait-until menu Pause within 2
        tap Menus/Pause/Card/HomeButton
    )");
    ArriveIn("main");
    Script("wait-until menu Main within 3");
}

// Exists in memory alone until it is passed to SaveProfiles; fields not set here keep their
// defaults.
std::shared_ptr<PlayerData> ChildProfile(std::string name, std::string uniqueId) {
    auto profile = std::make_shared<PlayerData>();
    profile->SetName(std::move(name));
    profile->SetUniqueId(std::move(uniqueId));
    return profile;
}

}  // namespace tovik::testing
