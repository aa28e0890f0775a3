/*
 * Passes Box2D's word that a joint or fixture is about to go on to the component behind it, if
 * there is one, which then forgets it.
 */
#include "engine/physics/DestructionNotices.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPair.h"
#include "engine/physics/Joint2D.h"

namespace engine::physics {

void DestructionNotices::SayGoodbye(b2Joint* joint) {
    if (auto* component = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) {
        component->ForgetJoint();
    }
}

void DestructionNotices::SayGoodbye(b2Fixture* fixture) {
    if (Collider2D* collider = ColliderOf(*fixture)) {
        collider->ForgetFixture(fixture);
    }
}

}  // namespace engine::physics
