#pragma once

#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Transform;
}

namespace tovik {

// Puts a dragged piece under the finger: the pointer's screen position seen through the main
// camera, at depth 0.
void MoveToPointer(engine::Transform& piece, const engine::ui::PointerEvent& event);

}  // namespace tovik
