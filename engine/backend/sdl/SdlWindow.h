#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/OrientationTarget.h"
#include "engine/backend/sdl/SdlVideoSubsystem.h"
#include "engine/core/Math.h"
#include "engine/render/SdlRenderer.h"

namespace engine::sdl {

struct WindowSettings {
    std::string title = "Tovik";
    // In the desktop's points; on a high-density display the drawable has more pixels.
    int width = 1280;
    int height = 720;
    // Screenshots and tests draw without ever showing the window.
    bool visible = true;
};

// A resizable desktop window and the renderer that draws into it at full pixel density.
class SdlWindow final : public OrientationTarget {
public:
    // nullptr, with the reason logged, when SDL has no display, window or renderer to give.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings);

    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return window_; }
    render::SdlRenderer& Renderer() const { return *renderer_; }

    // Points, the unit of mouse positions.
    Vec2 Size() const;
    // Pixels, the unit of screen space.
    Vec2 DrawableSize() const;

    void SetTitle(const std::string& title);
    // Fullscreen at the desktop's resolution, so no display mode changes.
    void SetFullscreen(bool fullscreen);
    // As large as the display's usable area allows at this shape (width over height), centred
    // on it; from then on a turn fits the window to the display again at the turned shape.
    void FitToDisplay(float aspect);
    // The turned shape: fitted to the display after FitToDisplay; otherwise width and height
    // trade places when the shape is wrong.
    void SetOrientation(ScreenOrientation orientation) override;

private:
    SdlWindow() = default;

    // Declared first: video must start before the window and stop after it.
    SdlVideoSubsystem video_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<render::SdlRenderer> renderer_;
    // Width over height in portrait, once the window fits the display.
    float portraitAspect_ = 0;
};

}  // namespace engine::sdl
