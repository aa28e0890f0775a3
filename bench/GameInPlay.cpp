#include "bench/GameInPlay.h"

#include <iostream>

#include "engine/ui/WorldRenderer.h"
#include "src/root/LoadingManager.h"

namespace tovik::bench {

GameInPlay::GameInPlay(const std::string& sceneName)
    : renderer_(engine::render::SdlRenderer::Offscreen(1920, 1080)) {
    App::Settings settings;
    settings.paths.content = TOVIK_CONTENT_DIR;
    settings.paths.builtContent = TOVIK_BUILT_CONTENT_DIR;
    settings.paths.data = data_.Path();
    app_ = App::Create(std::move(settings), *renderer_, std::cerr);
    if (!app_) {
        return;
    }
    app_->Launch();
    Frames(30);
    LoadingManager::LoadWithLoadingScene(sceneName, "main");
}

GameInPlay::~GameInPlay() {
    app_.reset();
}

void GameInPlay::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        app_->Engine().Step(kFrame);
    }
}

bool GameInPlay::RunUntil(const std::function<bool()>& ready, int frames) {
    for (int frame = 0; frame < frames && !ready(); ++frame) {
        Frames(1);
    }
    return ready();
}

void GameInPlay::Draw() {
    renderer_->BeginFrame({0, 0, 0, 1});
    engine::ui::DrawScenes(*renderer_, app_->Engine().Scenes());
    renderer_->EndFrame();
}

}  // namespace tovik::bench
