#include "app/tovik/AppCommand.h"

#include <algorithm>
#include <iostream>

#include "app/tovik-content/voice/SpokenText.h"
#include "app/tovik/DataFolderChoice.h"
#include "app/tovik/OffscreenScreenshots.h"
#include "app/tovik/ScratchFolder.h"
#include "app/tovik/WindowApp.h"
#include "app/tovik/WindowDisplay.h"
#include "engine/assets/DataFolder.h"
#include "engine/core/Random.h"
#include "src/automation/Runner.h"
#include "src/profiles/CalendarMonth.h"
#include "src/root/GameConstants.h"
#include "src/root/LoadingManager.h"
#include "src/scenes/AppScenes.h"
#include "src/shell/AppTarget.h"
#include "src/shell/HeadlessApp.h"
#include "src/shell/RealSpeech.h"

namespace tovik {
namespace {

// Enough for the profiles to load and the first menu to come in.
constexpr int kFramesToHomeScreen = 60;
// More than any scene change takes.
constexpr int kFramesToOpenAScene = 600;
constexpr int kUsageStatus = 2;

// Before the app starts, so that its first draw and its first date are already the fixed ones.
void FixDrawsAndDate(const CommandLine& options) {
    if (options.seed) {
        engine::Random::FixSeedForTests(*options.seed);
    }
    if (options.today) {
        FixLocalDate(*options.today);
    }
}

App::Settings SettingsFor(const CommandLine& options, std::filesystem::path dataFolder) {
    App::Settings settings;
    settings.paths.content = options.contentDir;
    settings.paths.builtContent = TOVIK_BUILT_CONTENT_DIR;
    settings.paths.data = std::move(dataFolder);
    if (!options.scriptedSpeech) {
        using Pace = engine::speech::PocketsphinxRecognizer::Pace;
        settings.makeSpeech = DeviceSpeech(options.headless ? Pace::Lockstep : Pace::RealTime);
    }
    // Nobody answers a headless run's questions, nor a run on the stand-in recognizer, which a
    // script drives: their permissions stay scripted.
    if (!options.headless && !options.scriptedSpeech) {
        settings.makePermissions = DevicePermissionsOn();
    }
    return settings;
}

// False, having said which scenes there are, when the app has no scene of that name.
bool SceneExists(AppFrames& app, const std::string& scene) {
    const std::vector<std::string> names = app.GetApp().Engine().Scenes().RegisteredNames();
    if (std::ranges::find(names, scene) != names.end()) {
        return true;
    }
    std::cerr << "no scene is called \"" << scene << "\"; the scenes are " << AppSceneList()
              << '\n';
    return false;
}

// The scene --scene names, reached from the home screen as a child would come to a game; true
// without one. A script begins once the scene is there (a screenshot counts its frames from the
// request). False, having said why, when the app has no such scene.
bool OpenChosenScene(const CommandLine& options, AppFrames& app) {
    if (!options.scene) {
        return true;
    }
    if (!SceneExists(app, *options.scene)) {
        return false;
    }
    for (int frame = 0; frame < kFramesToHomeScreen; ++frame) {
        app.StepFrame();
    }
    LoadingManager::LoadWithLoadingScene(*options.scene, std::string(GameConstants::MAIN_SCENE));
    const engine::SceneManager& scenes = app.GetApp().Engine().Scenes();
    for (int frame = 0;
         options.script && frame < kFramesToOpenAScene &&
         (scenes.ActiveScene() == nullptr || scenes.ActiveScene()->Name() != *options.scene);
         ++frame) {
        app.StepFrame();
    }
    return true;
}

std::string Describe(AppTarget& app) {
    std::string where = "scene " + app.ActiveScene();
    const std::string menu = app.CurrentMenu();
    where += ", menu " + (menu.empty() ? std::string("none") : menu);
    const std::vector<std::string> stack = app.MenuStack();
    if (!stack.empty()) {
        where += " (stacked:";
        for (const std::string& name : stack) {
            where += " " + name;
        }
        where += ")";
    }
    return where;
}

}  // namespace

int RunAppHeadless(const CommandLine& options) {
    const auto dataFolder = ChooseDataFolder(options.dataDir, std::cerr);
    if (!dataFolder) {
        return kNoDataFolderStatus;
    }
    FixDrawsAndDate(options);
    auto headless = HeadlessApp::Launch(SettingsFor(options, *dataFolder), std::cerr);
    if (!headless) {
        return 1;
    }
    if (!OpenChosenScene(options, *headless)) {
        return kUsageStatus;
    }
    AppTarget target(*headless, HeadlessApp::RelaunchIn(headless, [&options, folder = *dataFolder] {
        return SettingsFor(options, folder);
    }));
    target.SetTextVoice([voice = std::make_shared<content::SpokenText>()](
                            const std::string& text, const std::string& language,
                            std::string& why) { return voice->Speak(text, language, why); });
    if (options.script) {
        return automation::RunFile(*options.script, target, std::cout, std::cerr) ? 0 : 1;
    }
    for (int frame = 0; frame < options.frames; ++frame) {
        target.StepFrame();
    }
    std::cout << "ran " << FrameCount(options.frames) << ": " << Describe(target) << '\n';
    return 0;
}

int RunAppInWindow(const CommandLine& options) {
    // A script is a check, not a show: it runs in a window nobody needs to see.
    if (options.script) {
        PrepareOffscreenScreenshots();
    } else if (!CanShowWindow(std::cerr)) {
        return kNoDisplayStatus;
    }
    const auto dataFolder = ChooseDataFolder(options.dataDir, std::cerr);
    if (!dataFolder) {
        return kNoDataFolderStatus;
    }
    FixDrawsAndDate(options);
    auto window = WindowApp::Open(SettingsFor(options, *dataFolder), !options.script, std::cerr);
    if (!window) {
        return 1;
    }
    if (!options.script) {
        window->Run();
        return 0;
    }
    if (!OpenChosenScene(options, *window)) {
        return kUsageStatus;
    }
    AppTarget target(*window);
    return automation::RunFile(*options.script, target, std::cout, std::cerr) ? 0 : 1;
}

int RunAppScreenshot(const CommandLine& options) {
    PrepareOffscreenScreenshots();
    // A picture changes nothing of the user's: unless a data folder was chosen for it, it
    // starts from an empty one of its own.
    const bool chosen = DataFolderChosen(options.dataDir);
    const std::optional<ScratchFolder> scratch = chosen ? std::nullopt : ScratchFolder::Make();
    if (!chosen && !scratch) {
        std::cerr << "no folder for the picture's data can be made in the temporary folder\n";
        return 1;
    }
    const auto dataFolder =
        scratch ? std::optional(scratch->Path()) : ChooseDataFolder(options.dataDir, std::cerr);
    FixDrawsAndDate(options);
    auto window = WindowApp::Open(SettingsFor(options, *dataFolder), false, std::cerr);
    if (!window) {
        return 1;
    }
    if (!OpenChosenScene(options, *window)) {
        return kUsageStatus;
    }
    for (int frame = 0; frame < options.frames; ++frame) {
        window->StepFrame();
    }
    if (const std::string why = window->SaveScreenshot(*options.screenshot); !why.empty()) {
        std::cerr << why << '\n';
        return 1;
    }
    std::cout << "wrote " << options.screenshot->string() << " after " << FrameCount(options.frames)
              << '\n';
    return 0;
}

}  // namespace tovik
