#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string_view>

#include "app/tovik-content/voice/SpokenText.h"
#include "engine/core/tests/TempFolder.h"
#include "src/automation/Runner.h"
#include "src/profiles/PlayerData.h"
#include "src/shell/AppTarget.h"
#include "src/shell/HeadlessApp.h"

namespace tovik::testing {

// The whole app, headless, on a fresh data folder, with the practice game's scene and content
// added; scripts drive it through the automation driver.
class ScenarioTest : public ::testing::Test {
protected:
    ScenarioTest();
    ~ScenarioTest() override;

    // Starts the app (again, after Quit) on the same data folder; a script's `restart` does the
    // same.
    void Launch();
    void Quit();
    // Saves these profiles through a first run of the app, which then quits: the next Launch
    // finds them on the device.
    void SaveProfiles(const std::vector<std::shared_ptr<PlayerData>>& profiles);

    // Runs a script; a failure shows the driver's report in the test's output.
    void Script(std::string_view text);
    // From the home screen, through the parents' side bar's `button`, to `menu`.
    void OpenFromSideBar(std::string_view button, std::string_view menu);
    // Until the app is in `scene` and the scene change has lifted its overlay, which takes every
    // tap while it covers the screen.
    void ArriveIn(std::string_view scene);

    // From the home screen, through the current child's form, its deletion confirmed.
    void DeleteCurrentChildThroughTheForm();
    // From a game, through the pause menu's home button, back to the home screen.
    void GoHomeThroughPause();

    HeadlessApp& App() { return *app_; }
    // The app's settings in these tests: the data folder, the practice game, the browser.
    tovik::App::Settings Settings();
    AppTarget& Target() { return *target_; }

    // Every web address the app asked the browser to open.
    std::vector<std::string> openedUrls_;
    engine::testing::TempFolder data_;
    // The data folder the app is given: the root of data_ unless a test chooses another.
    std::filesystem::path dataFolder_ = data_.Root();
    engine::testing::TempFolder content_;
    std::unique_ptr<HeadlessApp> app_;
    std::unique_ptr<AppTarget> target_;
    // The recognizer the app is given; the scripted one unless a test chooses another.
    tovik::App::SpeechFactory speech_;
    // What `say text` speaks with; it opens on the first text, shared by restarts.
    content::SpokenText voice_;
};

// A child's profile with a valid id, ready to be saved.
std::shared_ptr<PlayerData> ChildProfile(std::string name, std::string uniqueId);

}  // namespace tovik::testing
