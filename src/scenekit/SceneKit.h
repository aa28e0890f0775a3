#pragma once

#include "engine/anim/ControllerLibrary.h"
#include "src/ui/UiKit.h"

namespace tovik {

// What the scene builders lay their objects out with: the fonts and pictures, and the
// animation controllers by name.
struct SceneKit {
    ui::UiKit& ui;
    engine::anim::ControllerLibrary& controllers;
};

}  // namespace tovik
