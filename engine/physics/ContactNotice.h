#pragma once

#include "engine/core/Lifetime.h"

namespace engine::physics {

class Collider2D;

// A begun or ended touch, held until the step is over. Weak, since either side may be gone
// by the time it is delivered.
struct ContactNotice {
    enum class Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
    Kind kind;
    Weak<Collider2D> a;
    Weak<Collider2D> b;
};

// Raises `notice` on both colliders, each told of the other; skipped if either has gone.
void Deliver(const ContactNotice& notice);

}  // namespace engine::physics
