/*
 * Adds up a drag's movement along one axis and reports it once it is far enough, while a second
 * handler receives the same events.
 */
#include "src/games/faces/DragObject.h"

#include <cmath>

namespace tovik {

void DragObject::OnDragBegin(const engine::ui::PointerEvent& event) {
    _currentDrag = 0;
    _lastPosition = event.position;
    _thresholdReached = false;
    OnDragStarted.Raise();
    if (_passDragTo != nullptr) {
        _passDragTo->OnDragBegin(event);
    }
}

void DragObject::OnDrag(const engine::ui::PointerEvent& event) {
    const engine::Vec2 moved = event.position - _lastPosition;
    _currentDrag += _horizontal ? moved.x : moved.y;
    _lastPosition = event.position;
    if (_passDragTo != nullptr) {
        _passDragTo->OnDrag(event);
    }
    // The sum is net and keeps its sign: 150 right and 60 back leave 90, short of the default 200.
    if (!_thresholdReached && std::abs(_currentDrag) >= _dragThreshold) {
        _thresholdReached = true;
        OnThresholdReached.Raise(_currentDrag);
    }
}

void DragObject::OnDragEnd(const engine::ui::PointerEvent& event) {
    // Passed on first, so the other handler has finished its drag when the listeners hear of the
    // release.
    if (_passDragTo != nullptr) {
        _passDragTo->OnDragEnd(event);
    }
    OnDragReleased.Raise();
}

}  // namespace tovik
