/*
 * Holds the requested screen orientation, announcing real changes, and derives a screen's size
 * from its orientation.
 */
#include "engine/services/Screen.h"

namespace engine::services {

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (orientation == orientation_) {
        return;
    }
    // Stored before raising, so a handler reading Orientation() gets the new value.
    orientation_ = orientation;
    OnOrientationChanged.Raise(orientation);
}

Vec2 SizeFor(ScreenOrientation orientation, Vec2 portraitSize) {
    const bool landscape = orientation == ScreenOrientation::LandscapeLeft ||
                           orientation == ScreenOrientation::LandscapeRight;
    // A portrait size of 1080 by 1920 becomes 1920 by 1080 in landscape.
    return landscape ? Vec2{portraitSize.y, portraitSize.x} : portraitSize;
}

}  // namespace engine::services
