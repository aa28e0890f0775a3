#pragma once

#include <memory>

#include "engine/anim/ControllerDefinition.h"
#include "src/ui/UiKit.h"

namespace tovik {

// What the scene builders lay their objects out with: the fonts and pictures, and the shared
// animation controllers.
struct SceneKit {
    ui::UiKit& ui;
    std::shared_ptr<const engine::anim::ControllerDefinition> menuController;
    std::shared_ptr<const engine::anim::ControllerDefinition> overlayController;
};

}  // namespace tovik
