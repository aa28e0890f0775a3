#pragma once

#include "engine/core/Component.h"
#include "engine/ui/WorldPointerTargets.h"

namespace engine::physics {

// Lets taps and drags reach things in the world by their colliders: the pointer goes to the
// handler on (or above) a collider under it, and where several are under it, to the one drawn
// in front. It offers itself to the scene's event router while it lives.
class PhysicsPointerTargets : public Component, public ui::WorldPointerTargets {
public:
    ui::TapHandler* TapHandlerAt(Vec2 screen) override;
    ui::DragHandler* DragHandlerAt(Vec2 screen) override;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace engine::physics
