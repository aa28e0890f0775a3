#pragma once

namespace engine::input {

// How the device is held, as its orientation sensor reports it.
enum class DeviceOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown,
};

}  // namespace engine::input
