#include "bench/GameInPlay.h"

#include "src/root/LoadingManager.h"

namespace tovik::bench {

GameInPlay::GameInPlay(const std::string& sceneName) {
    if (!Started()) {
        return;
    }
    // As a child comes to a game: from the home screen, through the loading scene.
    Frames(30);
    LoadingManager::LoadWithLoadingScene(sceneName, "main");
}

bool GameInPlay::RunUntil(const std::function<bool()>& ready, int frames) {
    for (int frame = 0; frame < frames && !ready(); ++frame) {
        Frames(1);
    }
    return ready();
}

}  // namespace tovik::bench
