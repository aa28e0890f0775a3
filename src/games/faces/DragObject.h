#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace tovik {

// Turns a drag into at most one step: once the pointer has gone `_dragThreshold` screen units
// along the measured axis, OnThresholdReached tells how far, once per drag, however long the
// drag goes on. The drag is passed on to `_passDragTo` (the scroll view it lies on), so the
// content still follows the finger.
class DragObject : public engine::Component, public engine::ui::DragHandler {
public:
    float _dragThreshold = 200;
    bool _horizontal = true;
    engine::ui::DragHandler* _passDragTo = nullptr;

    engine::Event<float> OnThresholdReached;
    engine::Event<> OnDragStarted;
    engine::Event<> OnDragReleased;

    void OnDragBegin(const engine::ui::PointerEvent& event) override;
    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnDragEnd(const engine::ui::PointerEvent& event) override;

    float CurrentDrag() const { return _currentDrag; }

private:
    float _currentDrag = 0;
    engine::Vec2 _lastPosition;
    bool _thresholdReached = false;
};

}  // namespace tovik
