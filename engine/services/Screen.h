#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/services/CurrentService.h"

namespace engine::services {

enum class ScreenOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    // Follows the device, within the orientations auto-rotation may turn to.
    AutoRotation,
};

// The orientation the app asks the screen to take, and where auto-rotation may turn it. The
// window backend follows OnOrientationChanged. One exists at a time, reachable through Current().
class Screen : public CurrentService<Screen> {
public:
    Screen() : CurrentService("screen") {}

    ScreenOrientation Orientation() const { return orientation_; }
    // Raises OnOrientationChanged when it is a different orientation.
    void SetOrientation(ScreenOrientation orientation);

    bool AutorotateToPortrait() const { return autorotateToPortrait_; }
    void SetAutorotateToPortrait(bool allowed) { autorotateToPortrait_ = allowed; }
    bool AutorotateToPortraitUpsideDown() const { return autorotateToPortraitUpsideDown_; }
    void SetAutorotateToPortraitUpsideDown(bool allowed) {
        autorotateToPortraitUpsideDown_ = allowed;
    }
    bool AutorotateToLandscapeLeft() const { return autorotateToLandscapeLeft_; }
    void SetAutorotateToLandscapeLeft(bool allowed) { autorotateToLandscapeLeft_ = allowed; }
    bool AutorotateToLandscapeRight() const { return autorotateToLandscapeRight_; }
    void SetAutorotateToLandscapeRight(bool allowed) { autorotateToLandscapeRight_ = allowed; }

    Event<ScreenOrientation> OnOrientationChanged;

private:
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    bool autorotateToPortrait_ = true;
    bool autorotateToPortraitUpsideDown_ = true;
    bool autorotateToLandscapeLeft_ = true;
    bool autorotateToLandscapeRight_ = true;
};

// The size of a screen that is `portraitSize` when held upright, held in `orientation`: the
// landscape ones swap width and height; the others, which may not be known, keep it.
Vec2 SizeFor(ScreenOrientation orientation, Vec2 portraitSize);

}  // namespace engine::services
