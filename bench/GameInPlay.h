#pragma once

#include <functional>
#include <memory>
#include <string>

#include "bench/BusyProfiles.h"
#include "engine/render/SdlRenderer.h"
#include "src/shell/App.h"

namespace tovik::bench {

// The whole app on a fresh data folder, drawn offscreen at 1920 x 1080, moved from the home
// screen into one game's scene: what a game's busiest-frame benchmark runs its frames on.
class GameInPlay {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit GameInPlay(const std::string& sceneName);
    ~GameInPlay();
    GameInPlay(const GameInPlay&) = delete;
    GameInPlay& operator=(const GameInPlay&) = delete;

    bool Started() const { return app_ != nullptr; }
    void Frames(int count);
    // Runs frames until `ready` holds, for at most `frames` of them.
    bool RunUntil(const std::function<bool()>& ready, int frames = 600);
    // The whole screen, as the window would show it.
    void Draw();

private:
    TemporaryDataFolder data_;
    std::unique_ptr<engine::render::SdlRenderer> renderer_;
    std::unique_ptr<App> app_;
};

}  // namespace tovik::bench
