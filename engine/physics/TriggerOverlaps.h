#pragma once

#include <box2d/box2d.h>

#include <map>
#include <vector>

#include "engine/physics/ColliderPair.h"
#include "engine/physics/ContactNotice.h"

namespace engine::physics {

// Finds which triggers overlap what after each step, by testing shapes directly, and reports
// the pairs that began or stopped overlapping. Box2D only pairs fixtures when a dynamic body
// takes part; this pass also sees kinematic and static triggers, and keeps every trigger
// under one rule so a body changing type never reports a pair twice.
class TriggerOverlaps {
public:
    std::vector<ContactNotice> Update(b2World& world);

private:
    struct Overlap {
        Weak<Collider2D> a;
        Weak<Collider2D> b;
    };
    using OverlapSet = std::map<ColliderPair, Overlap>;

    static OverlapSet FindOverlaps(b2World& world);
    static bool IsLive(const Overlap& overlap) { return overlap.a && overlap.b; }

    OverlapSet current_;
};

}  // namespace engine::physics
