/*
 * Starts the app on an offscreen renderer and a temporary data folder, then steps and draws it on
 * request. If the renderer or the app can't be created, Ready() is false and neither Frames nor
 * Draw may be called.
 */
#include "bench/OffscreenApp.h"

#include <iostream>

#include "engine/core/Engine.h"
#include "engine/ui/WorldRenderer.h"

namespace tovik::bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

OffscreenApp::OffscreenApp(int profiles)
    : renderer_(engine::render::SdlRenderer::Offscreen(1920, 1080)) {
    if (!renderer_) {
        return;
    }
    if (profiles > 0) {
        // Has to come before the app is created and launched, so that it finds the profiles on
        // disk.
        SaveBusyProfiles(profiles);
    }
    App::Settings settings;
    settings.paths.content = TOVIK_CONTENT_DIR;
    settings.paths.builtContent = TOVIK_BUILT_CONTENT_DIR;
    settings.paths.data = data_.Path();
    app_ = App::Create(std::move(settings), *renderer_, std::cerr);
    if (app_) {
        app_->Launch();
    }
}

OffscreenApp::~OffscreenApp() {
    // The app's textures live in the renderer.
    app_.reset();
}

void OffscreenApp::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        app_->Engine().Step(kFrame);
    }
}

void OffscreenApp::Draw() {
    renderer_->BeginFrame({0, 0, 0, 1});
    engine::ui::DrawScenes(*renderer_, app_->Engine().Scenes());
    renderer_->EndFrame();
}

}  // namespace tovik::bench
