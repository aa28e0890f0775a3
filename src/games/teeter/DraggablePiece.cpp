/*
 * Lets a piece be dragged, tracks whether it touches an area carrying its tag, and returns it home
 * on release. Awake records the home position, trigger events set inArea_, and OnDragEnd hands
 * over to the subclass's Released before the piece goes home.
 */
#include "src/games/teeter/DraggablePiece.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "src/games/teeter/PointerFollow.h"

namespace tovik {

DraggablePiece::DraggablePiece(std::string areaTag, bool isDraggable)
    : _isDraggable(isDraggable), areaTag_(std::move(areaTag)) {}

void DraggablePiece::Awake() {
    _initialPosition = GetTransform().Position();
    auto* collider = GetGameObject().GetComponent<engine::physics::Collider2D>();
    // Without a collider the piece can still be dragged, but inArea_ stays false.
    if (collider == nullptr) {
        return;
    }
    collider->OnTriggerEnter.Subscribe(*this, [this](engine::physics::Collider2D& area) {
        if (area.CompareTag(areaTag_)) {
            inArea_ = true;
        }
    });
    collider->OnTriggerExit.Subscribe(*this, [this](engine::physics::Collider2D& area) {
        if (area.CompareTag(areaTag_)) {
            inArea_ = false;
        }
    });
}

void DraggablePiece::OnDragBegin(const engine::ui::PointerEvent& event) {
    OnDrag(event);
}

void DraggablePiece::OnDrag(const engine::ui::PointerEvent& event) {
    if (_isDraggable) {
        MoveToPointer(GetTransform(), event);
    }
}

void DraggablePiece::OnDragEnd(const engine::ui::PointerEvent&) {
    if (_isDraggable) {
        // Released must come before GoHome, which clears the flag that InArea reports.
        Released();
    }
    GoHome();
}

void DraggablePiece::GoHome() {
    GetTransform().SetPosition(_initialPosition);
    inArea_ = false;
}

void DraggablePiece::SetShown(bool isShown) {
    GetGameObject().SetActive(isShown);
    if (!isShown) {
        GoHome();
    }
}

}  // namespace tovik
