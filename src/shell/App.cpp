/*
 * Puts the app together and takes it apart. Create fills one App step by step, each part built on
 * earlier ones: content and services, the scene kit, the engine with its systems, the services
 * that listen to the microphone, and last the scene names. Factories in the settings replace the
 * default audio, permissions and speech. No scene is loaded until Launch, and the destructor ends
 * the scenes before any member goes.
 */
#include "src/shell/App.h"

#include <utility>

#include "engine/assets/DataFolder.h"
#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/audio/HeadlessMicrophone.h"
#include "engine/core/Log.h"
#include "engine/services/ScriptedSpeechRecognizer.h"
#include "src/content/ContentKinds.h"
#include "src/root/GameConstants.h"
#include "src/scenekit/ControllerNames.h"
#include "src/scenes/AppScenes.h"

namespace tovik {
namespace {

constexpr const char* kAnalyticsLogName = "analytics.jsonl";

// The output is passed as a function because it is built on a mixer that the audio system
// supplies.
std::unique_ptr<engine::audio::AudioSystem> HeadlessAudio(engine::Engine& engine) {
    return std::make_unique<engine::audio::AudioSystem>(
        engine,
        [](engine::audio::Mixer& mixer) {
            return std::make_unique<engine::audio::HeadlessAudioOutput>(mixer);
        },
        std::make_unique<engine::audio::HeadlessMicrophone>());
}

}  // namespace

std::unique_ptr<App> App::Create(Settings settings, engine::render::Renderer& renderer,
                                 std::ostream& errors) {
    // The constructor is private, which rules out make_unique. From here on every early return
    // destroys the half-built App through its destructor.
    std::unique_ptr<App> app(new App());
    // Refers into settings, so paths must stay in place while other members are moved out below.
    const AppPaths& paths = settings.paths;

    std::string error;
    app->localization_ =
        engine::services::Localization::Load(paths.content / "localization", error);
    if (!app->localization_) {
        errors << error << '\n';
        return nullptr;
    }

    app->urls_ = std::make_unique<engine::services::UrlOpener>(
        settings.openUrl ? std::move(settings.openUrl) : [](const std::string& url) {
            engine::Log("would open " + url);
            return true;
        });
    engine::assets::SetPersistentDataFolder(paths.data);
    app->analytics_ = std::make_unique<engine::services::AnalyticsService>(
        paths.data / kAnalyticsLogName, std::move(settings.analyticsReadiness));

    std::vector<std::filesystem::path> contentRoots{paths.content / "assets", paths.builtContent};
    contentRoots.insert(contentRoots.end(), paths.moreContent.begin(), paths.moreContent.end());
    app->assets_ = std::make_unique<engine::assets::AssetDatabase>(contentRoots, ContentKinds());
    // A process-wide pointer, which the destructor takes back, also when a later step of Create
    // fails.
    engine::assets::AssetDatabase::SetCurrent(app->assets_.get());

    app->ui_ = ui::UiKit::Open(renderer);
    if (!app->ui_) {
        return nullptr;
    }
    app->controllers_ = std::make_unique<engine::anim::ControllerLibrary>(paths.content / "anim");
    // The ones every run needs are read now, so a broken one stops the app at once.
    for (const char* name : {kMenuController, kLoadingOverlayController}) {
        if (!app->controllers_->Get(name, error)) {
            errors << error << '\n';
            return nullptr;
        }
    }
    app->kit_ = std::make_unique<SceneKit>(SceneKit{*app->ui_, *app->controllers_});

    app->engine_ = std::make_unique<engine::Engine>();
    app->input_ = std::make_unique<engine::input::InputSystem>(*app->engine_);
    app->physics_ = std::make_unique<engine::physics::PhysicsWorld>(*app->engine_);
    app->audio_ =
        settings.makeAudio ? settings.makeAudio(*app->engine_) : HeadlessAudio(*app->engine_);

    // Both factories below take this microphone, so the audio system has to exist first.
    engine::audio::Microphone& microphone = app->audio_->GetMicrophone();
    app->permissions_ = settings.makePermissions
                            ? settings.makePermissions(microphone)
                            : std::make_unique<engine::services::ScriptedPermissions>();
    app->speech_ = settings.makeSpeech
                       ? settings.makeSpeech(microphone)
                       : std::make_unique<engine::services::ScriptedSpeechRecognizer>();
    // After the audio system's own step, so that the recognizer hears the frame's sound.
    app->engine_->OnFrameEnd.Subscribe([raw = app.get()](float unscaledSeconds) {
        // The handler keeps a plain pointer, which stays good when the unique_ptr is moved to the
        // caller: the App itself does not move.
        raw->permissions_->AdvanceFrame();
        raw->speech_->AdvanceFrame(unscaledSeconds);
    });

    engine::SceneManager& scenes = app->engine_->Scenes();
    RegisterAppScenes(scenes, *app->kit_);
    if (settings.registerMoreScenes) {
        settings.registerMoreScenes(scenes, *app->kit_);
    }
    return app;
}

// The engine is missing when Create gave up early. Members are destroyed only after this body, in
// reverse order of declaration.
App::~App() {
    // Components end while every service they may call on still exists.
    if (engine_) {
        engine_->Scenes().UnloadEverything();
    }
    // Cleared only if it is still this App's database, so one that was made current later by
    // someone else is left alone.
    if (engine::assets::AssetDatabase::Current() == assets_.get()) {
        engine::assets::AssetDatabase::SetCurrent(nullptr);
    }
}

// Starts the load without waiting for it.
void App::Launch() {
    engine_->Scenes().LoadAsync(GameConstants::MAIN_SCENE, engine::LoadMode::Single);
}

}  // namespace tovik
