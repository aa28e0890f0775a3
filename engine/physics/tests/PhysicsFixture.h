/*
 * Gives physics tests an engine with a world attached, and builds positioned objects and boxes for
 * them. The engine comes from the base fixture, so tests only create bodies, step frames and read
 * positions.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::physics::testing {

// An engine with a physics world and quick ways to put boxes into it.
class PhysicsTest : public engine::testing::EngineTest {
protected:
    GameObject& MakeObject(const std::string& name, Vec2 position) {
        GameObject& object = engine_.CreateObject(name);
        // Placed before components are added, so a body created on it starts from this position.
        object.GetTransform().SetPosition({position.x, position.y, 0});
        return object;
    }

    Rigidbody2D& MakeBox(const std::string& name, Vec2 position, BodyType type, Vec2 size = {1, 1},
                         bool trigger = false) {
        GameObject& object = MakeObject(name, position);
        auto& body = object.AddComponent<Rigidbody2D>();
        body.SetType(type);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return body;
    }

    static Vec2 PositionOf(const Component& component) {
        const Vec3 position = component.GetTransform().Position();
        return {position.x, position.y};
    }

    // Made after the base's engine and destroyed before it, so the engine it is built from
    // outlasts it.
    PhysicsWorld world_{engine_};
};

}  // namespace engine::physics::testing
