/*
 * Turns a frame's gestures into calls on handlers. Taps and drag starts each run a hit test over
 * the canvases from front to back, then climb from the hit object to a handler, and world targets
 * are asked only when no canvas was hit. A drag start also stores its handler in drag_, which
 * later drag events read instead of testing again, so gestures must be routed in the order they
 * happened.
 */
#include "engine/ui/EventRouter.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"

namespace engine::ui {
namespace {

using Kind = input::PointerGesture::Kind;

// Within one object the first matching component wins. A handler that is disabled or inactive is
// passed over and the climb goes on, so a parent's handler can still take the gesture.
template <class Handler>
Handler* HandlerOnOrAbove(GameObject* object, const GameObject& canvasRoot) {
    for (; object != nullptr; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler != nullptr && component->IsActiveAndEnabled()) {
                return handler;
            }
        }
        // The canvas object itself is searched before the climb stops, but nothing above it is.
        if (object == &canvasRoot) {
            break;
        }
    }
    return nullptr;
}

template <class Handler>
Handler* WorldHandlerAt(WorldPointerTargets& targets, Vec2 screen);

template <>
TapHandler* WorldHandlerAt<TapHandler>(WorldPointerTargets& targets, Vec2 screen) {
    return targets.TapHandlerAt(screen);
}

template <>
DragHandler* WorldHandlerAt<DragHandler>(WorldPointerTargets& targets, Vec2 screen) {
    return targets.DragHandlerAt(screen);
}

}  // namespace

// An unguarded target is returned as it stands, null included; a guarded one becomes null once its
// token has expired.
DragHandler* EventRouter::DragTarget::Live() const {
    return guarded && lifetime.expired() ? nullptr : handler;
}

void EventRouter::Update() {
    if (const input::InputSystem* input = input::InputSystem::Current()) {
        Route(input->Gestures());
    }
}

std::vector<Canvas*> EventRouter::CanvasesFrontToBack() const {
    std::vector<Canvas*> canvases = GetEngine().Scenes().FindObjectsOfType<Canvas>();
    // Reversing first puts later canvases in front, and the stable sort keeps that among equals:
    // A, B, C with orders 5, 0, 0 become C, B, A and then A, C, B.
    std::reverse(canvases.begin(), canvases.end());
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortOrder() > b->SortOrder();
    });
    return canvases;
}

template <class Handler>
Handler* EventRouter::HandlerAt(Vec2 screen) const {
    for (const Canvas* canvas : CanvasesFrontToBack()) {
        if (!canvas->IsActiveAndEnabled()) {
            continue;
        }
        // The first canvas hit settles the matter, even when the result is null, so neither the
        // canvases behind it nor the world targets see the gesture.
        if (const std::optional<Hit> hit = HitTest(*canvas, screen)) {
            return hit->interactable
                       ? HandlerOnOrAbove<Handler>(hit->object, canvas->GetGameObject())
                       : nullptr;
        }
    }
    return worldTargets_ != nullptr ? WorldHandlerAt<Handler>(*worldTargets_, screen) : nullptr;
}

void EventRouter::Route(const std::vector<input::PointerGesture>& gestures) {
    for (const input::PointerGesture& gesture : gestures) {
        const PointerEvent event{gesture.position, gesture.delta};
        switch (gesture.kind) {
            case Kind::Tap:
                if (TapHandler* handler = HandlerAt<TapHandler>(gesture.position)) {
                    handler->OnTap(event);
                }
                break;
            case Kind::DragBegin: {
                DragHandler* handler = HandlerAt<DragHandler>(gesture.position);
                // The handler need not be a component, as world targets can supply any
                // DragHandler. In that case, as for a null handler, the cast gives null and the
                // target is left unguarded.
                const auto* component = dynamic_cast<const Component*>(handler);
                drag_ = {handler,
                         component != nullptr ? component->Token() : std::weak_ptr<const void>{},
                         component != nullptr};
                if (handler != nullptr) {
                    handler->OnDragBegin(event);
                }
                break;
            }
            case Kind::Drag:
                if (DragHandler* handler = drag_.Live()) {
                    handler->OnDrag(event);
                }
                break;
            case Kind::DragEnd:
                if (DragHandler* handler = drag_.Live()) {
                    handler->OnDragEnd(event);
                }
                // Dropping the target means a stray drag event before the next start reaches
                // nobody.
                drag_ = {};
                break;
            case Kind::Press:
            case Kind::Release:
                break;
        }
    }
}

}  // namespace engine::ui
