#pragma once

namespace engine::sdl {

enum class ScreenOrientation { Portrait, Landscape };

// What turns the picture when a game asks for portrait or landscape: a desktop window changes
// its shape, a phone locks its screen.
class OrientationTarget {
public:
    virtual ~OrientationTarget() = default;

    virtual void SetOrientation(ScreenOrientation orientation) = 0;
};

}  // namespace engine::sdl
