#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::physics {
class Collider2D;
}

namespace tovik {

// A piece of the balance game that follows the finger while it may be dragged, knows whether
// its collider lies in an area of one tag, and goes back where it started when let go.
class DraggablePiece : public engine::Component, public engine::ui::DragHandler {
public:
    bool _isDraggable = false;

    engine::Vec3 InitialPosition() const { return _initialPosition; }

    void OnDragBegin(const engine::ui::PointerEvent& event) override;
    void OnDrag(const engine::ui::PointerEvent& event) override;
    // A draggable piece is released first, then goes home; one let go while held goes home
    // too, since it may not stay where the drag left it.
    void OnDragEnd(const engine::ui::PointerEvent& event) override;

protected:
    DraggablePiece(std::string areaTag, bool isDraggable);

    void Awake() override;
    virtual void Released() = 0;
    bool InArea() const { return inArea_; }
    // Back to where it started, and so out of any area, before the physics next looks.
    void GoHome();
    // Hides or shows the piece; a hidden one lies in no area.
    void SetShown(bool isShown);

private:
    std::string areaTag_;
    engine::Vec3 _initialPosition;
    bool inArea_ = false;
};

}  // namespace tovik
