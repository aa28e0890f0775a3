#pragma once

#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

// What lies in the game world behind every canvas, asked only when no canvas took the
// pointer. Handlers it returns should be components, so that a drag outlives them safely.
class WorldPointerTargets {
public:
    virtual TapHandler* TapHandlerAt(Vec2 screen) = 0;
    virtual DragHandler* DragHandlerAt(Vec2 screen) = 0;

protected:
    ~WorldPointerTargets() = default;
};

}  // namespace engine::ui
