#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

// Screen pixels, origin bottom-left, y up, as the input system reports them.
struct PointerEvent {
    Vec2 position;
    // Since the previous drag event; zero for taps and for the start and end of a drag.
    Vec2 delta;
};

// Implemented by components that want taps. The event router gives a tap to the nearest one
// at or above the front-most object under the pointer.
class TapHandler {
public:
    virtual void OnTap(const PointerEvent& event) = 0;

protected:
    ~TapHandler() = default;
};

// Implemented by components that want drags. A drag belongs, from beginning to end, to the
// nearest handler at or above the object under the point where it began, so a list scrolls
// when dragged on one of its buttons, unless that button handles drags itself.
class DragHandler {
public:
    virtual void OnDragBegin(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent& event) = 0;

protected:
    ~DragHandler() = default;
};

}  // namespace engine::ui
