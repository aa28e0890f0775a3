#pragma once

#include <functional>
#include <string>

#include "bench/OffscreenApp.h"

namespace tovik::bench {

// The whole app on a fresh data folder, drawn offscreen at 1920 x 1080, moved from the home
// screen into one game's scene: what a game's busiest-frame benchmark runs its frames on.
class GameInPlay {
public:
    explicit GameInPlay(const std::string& sceneName);

    bool Started() const { return app_.Ready(); }
    void Frames(int count) { app_.Frames(count); }
    // Runs frames until `ready` holds, for at most `frames` of them.
    bool RunUntil(const std::function<bool()>& ready, int frames = 600);
    // The whole screen, as the window would show it.
    void Draw() { app_.Draw(); }
    engine::render::SdlRenderer& Renderer() { return app_.Renderer(); }

private:
    OffscreenApp app_;
};

}  // namespace tovik::bench
