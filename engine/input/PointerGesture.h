#pragma once

#include "engine/core/Math.h"

namespace engine::input {

enum class PointerButton { Primary, Secondary };

// What one pointer (the mouse, or a finger: both are the same pointer) did during a frame.
// Positions are screen pixels with the origin at the bottom-left corner and y up.
struct PointerGesture {
    enum class Kind {
        Press,      // the button went down
        Release,    // it came up
        Tap,        // it came up where it went down, without a drag
        DragBegin,  // it moved far enough while down to be a drag; `position` is where it started
        Drag,       // a drag moved; `delta` since the last Drag or DragBegin
        DragEnd,    // the button came up after a drag
    } kind;
    PointerButton button = PointerButton::Primary;
    Vec2 position;
    Vec2 delta;
};

}  // namespace engine::input
