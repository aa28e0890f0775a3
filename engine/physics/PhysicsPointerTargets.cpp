/*
 * Finds the tap or drag handler under a screen point by way of the physics colliders.
 * FrontHandlerAt turns the point into a world position, asks the current PhysicsWorld which
 * colliders hold it, climbs from each to the nearest object with a handler, and keeps the one
 * drawn furthest in front. Start registers the component with the event routers it finds, and
 * OnDestroy withdraws it.
 */
#include "engine/physics/PhysicsPointerTargets.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/WorldGraphic.h"

namespace engine::physics {
namespace {

// Gives the first enabled component on this object that also implements Handler, in component
// order, or null.
template <class Handler>
Handler* HandlerOn(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (component->Enabled()) {
            if (auto* handler = dynamic_cast<Handler*>(component.get())) {
                return handler;
            }
        }
    }
    return nullptr;
}

// The highest sorting order drawn by the object or below it: what decides which of two
// overlapping things a person sees in front.
int FrontOrder(const GameObject& object) {
    // Stays at the lowest int when nothing is drawn, so undrawn objects rank behind drawn ones.
    int order = std::numeric_limits<int>::min();
    for (const auto* graphic : object.GetComponentsInChildren<ui::WorldGraphic>()) {
        order = std::max(order, graphic->SortingOrder());
    }
    return order;
}

template <class Handler>
Handler* FrontHandlerAt(Vec2 screen) {
    const ui::OrthographicCamera* camera = ui::OrthographicCamera::Main();
    PhysicsWorld* world = PhysicsWorld::Current();
    if (camera == nullptr || world == nullptr) {
        return nullptr;
    }
    Handler* front = nullptr;
    int frontOrder = std::numeric_limits<int>::min();
    for (const Collider2D* collider : world->OverlapPoint(camera->ScreenToWorld(screen))) {
        for (const GameObject* object = &collider->GetGameObject(); object != nullptr;
             object = object->Parent()) {
            if (Handler* handler = HandlerOn<Handler>(*object)) {
                // Measured from the object with the handler, not the collider's own, so all
                // graphics below the handler count.
                const int order = FrontOrder(*object);
                // The null test lets in a first handler whose order is the lowest int. On a tie
                // the earlier one stays: orders 3, 5, 5 pick the second.
                if (front == nullptr || order > frontOrder) {
                    front = handler;
                    frontOrder = order;
                }
                // The nearest handler takes the pointer; those further up are not considered for
                // this collider.
                break;
            }
        }
    }
    return front;
}

}  // namespace

ui::TapHandler* PhysicsPointerTargets::TapHandlerAt(Vec2 screen) {
    return FrontHandlerAt<ui::TapHandler>(screen);
}

ui::DragHandler* PhysicsPointerTargets::DragHandlerAt(Vec2 screen) {
    return FrontHandlerAt<ui::DragHandler>(screen);
}

void PhysicsPointerTargets::Start() {
    for (ui::EventRouter* router : GetEngine().Scenes().FindObjectsOfType<ui::EventRouter>()) {
        router->SetWorldTargets(this);
    }
}

void PhysicsPointerTargets::OnDestroy() {
    // The engine may already be gone when this component is destroyed, and the routers are reached
    // through it.
    if (!Engine::Exists()) {
        return;
    }
    for (ui::EventRouter* router : GetEngine().Scenes().FindObjectsOfType<ui::EventRouter>()) {
        // Another target may have taken over the router since Start, and must stay.
        if (router->WorldTargets() == this) {
            router->SetWorldTargets(nullptr);
        }
    }
}

}  // namespace engine::physics
