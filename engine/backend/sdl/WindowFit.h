#pragma once

namespace engine::sdl {

// A window's place on the desktop, in points, from the top-left corner of the whole desktop.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;

    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// The frame a window manager puts around a window's content.
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The largest content area of the given shape (width over height) that fits, frame and all,
// in the usable part of a display (the desktop less its panels), centred there.
WindowPlace FitWindow(const WindowPlace& usable, float aspect, const WindowBorders& borders);

}  // namespace engine::sdl
