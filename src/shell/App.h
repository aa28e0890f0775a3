#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/Localization.h"
#include "engine/services/Permissions.h"
#include "engine/services/Screen.h"
#include "engine/services/SpeechRecognizer.h"
#include "engine/services/UrlOpener.h"
#include "src/scenekit/SceneKit.h"
#include "src/ui/UiKit.h"

namespace tovik {

struct AppPaths {
    // The authored content: assets, localization tables, animation controllers.
    std::filesystem::path content;
    // What the content build made of it: the clips and the sound catalogue.
    std::filesystem::path builtContent;
    // Where profiles and the analytics log are kept.
    std::filesystem::path data;
    // More content after those two, for tests and tools.
    std::vector<std::filesystem::path> moreContent;
};

// Everything the app runs on, put together in the order it needs: the services first, then the
// engine with its input and audio, then the scenes. Each window or headless front end owns one
// App and steps its engine.
class App {
public:
    using AudioFactory =
        std::function<std::unique_ptr<engine::audio::AudioSystem>(engine::Engine&)>;
    // The analytics service's readiness check; the default one declares it usable.
    using ReadinessCheck = std::function<engine::services::DependencyStatus()>;
    // The speech recognizer and the permission service, made on the app's microphone.
    using SpeechFactory = std::function<std::unique_ptr<engine::services::SpeechRecognizer>(
        engine::audio::Microphone&)>;
    using PermissionsFactory =
        std::function<std::unique_ptr<engine::services::Permissions>(engine::audio::Microphone&)>;

    struct Settings {
        AppPaths paths;
        AudioFactory makeAudio;
        ReadinessCheck analyticsReadiness;
        // Where web addresses go once a grown-up has passed the check; without one they are
        // only logged, as a run without a screen has no browser to show them in.
        engine::services::UrlOpener::Launcher openUrl;
        // Without them, the scripted stand-ins, which tests and scripts tell what to answer.
        SpeechFactory makeSpeech;
        PermissionsFactory makePermissions;
        // More scenes by name, for tests and tools.
        std::function<void(engine::SceneManager&, const SceneKit&)> registerMoreScenes;
    };

    // Null, with the reason on `errors`, when the content cannot be read.
    static std::unique_ptr<App> Create(Settings settings, engine::render::Renderer& renderer,
                                       std::ostream& errors);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Loads the main scene; the app takes it from there.
    void Launch();

    engine::Engine& Engine() { return *engine_; }
    engine::input::InputSystem& Input() { return *input_; }
    engine::services::AnalyticsService& Analytics() { return *analytics_; }
    engine::services::Screen& Screen() { return screen_; }
    engine::services::Localization& Localization() { return *localization_; }
    engine::services::SpeechRecognizer& Speech() { return *speech_; }
    engine::services::Permissions& Permissions() { return *permissions_; }
    engine::audio::AudioSystem& Audio() { return *audio_; }
    const SceneKit& Kit() const { return *kit_; }

private:
    App() = default;

    // Declared in the order they must exist: what is declared later goes first.
    std::unique_ptr<engine::services::Localization> localization_;
    std::unique_ptr<engine::services::AnalyticsService> analytics_;
    engine::services::Screen screen_;
    std::unique_ptr<engine::services::UrlOpener> urls_;
    std::unique_ptr<engine::assets::AssetDatabase> assets_;
    std::unique_ptr<ui::UiKit> ui_;
    std::unique_ptr<engine::anim::ControllerLibrary> controllers_;
    std::unique_ptr<SceneKit> kit_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::input::InputSystem> input_;
    std::unique_ptr<engine::physics::PhysicsWorld> physics_;
    std::unique_ptr<engine::audio::AudioSystem> audio_;
    std::unique_ptr<engine::services::Permissions> permissions_;
    std::unique_ptr<engine::services::SpeechRecognizer> speech_;
};

}  // namespace tovik
