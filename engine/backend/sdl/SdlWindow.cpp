/*
 * Opens an SDL window in three steps (video, window, renderer) and gives up with nullptr at the
 * first that fails. The half-built object is then destroyed like a finished one, so the destructor
 * copes with missing parts. Resizing has two modes, chosen by portraitAspect_: while it is 0 a
 * turn swaps width and height, and once FitToDisplay has set it a turn goes through FitToDisplay
 * again.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <algorithm>

#include "engine/backend/sdl/WindowFit.h"
#include "engine/core/Log.h"

namespace engine::sdl {

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (!window->video_.Ready()) {
        return nullptr;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    window->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (window->window_ == nullptr) {
        Log(std::string("sdl: no window: ") + SDL_GetError());
        return nullptr;
    }
    window->renderer_ = render::SdlRenderer::ForWindow(window->window_);
    if (!window->renderer_) {
        return nullptr;
    }
    return window;
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first; video_ closes after this body, as
    // members do.
    renderer_.reset();
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

Vec2 SdlWindow::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 SdlWindow::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log(std::string("sdl: fullscreen not changed: ") + SDL_GetError());
    }
}

void SdlWindow::FitToDisplay(float aspect) {
    // Either shape gives the same value: 16:9 and 9:16 both store 0.5625. Storing it before the
    // display is queried means a later turn tries to fit again even if this call returns early.
    portraitAspect_ = std::min(aspect, 1 / aspect);
    // SDL answers with a negative index on failure; display 0 is used then.
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        Log(std::string("sdl: the display's size is unknown: ") + SDL_GetError());
        return;
    }
    WindowBorders borders;
    // Known only once the window manager has framed the window; none until then.
    if (SDL_GetWindowBordersSize(window_, &borders.top, &borders.left, &borders.bottom,
                                 &borders.right) != 0) {
        borders = {};
    }
    const WindowPlace place = FitWindow({usable.x, usable.y, usable.w, usable.h}, aspect, borders);
    SDL_SetWindowSize(window_, place.width, place.height);
    SDL_SetWindowPosition(window_, place.x, place.y);
}

void SdlWindow::SetOrientation(ScreenOrientation orientation) {
    if (portraitAspect_ > 0) {
        // At 0.5625, landscape passes 1 / 0.5625, about 1.78.
        FitToDisplay(orientation == ScreenOrientation::Portrait ? portraitAspect_
                                                                : 1 / portraitAspect_);
        return;
    }
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const bool portrait = height > width;
    const bool landscape = width > height;
    // A square window is neither portrait nor landscape and keeps its size.
    if ((orientation == ScreenOrientation::Portrait && landscape) ||
        (orientation == ScreenOrientation::Landscape && portrait)) {
        SDL_SetWindowSize(window_, height, width);
    }
}

}  // namespace engine::sdl
