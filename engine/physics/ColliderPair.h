#pragma once

#include <functional>
#include <utility>

#include <box2d/box2d.h>

namespace engine::physics {

class Collider2D;

// An unordered pair of colliders, the key of the touch bookkeeping.
using ColliderPair = std::pair<Collider2D*, Collider2D*>;

inline ColliderPair MakePair(Collider2D* a, Collider2D* b) {
    return std::less<Collider2D*>{}(a, b) ? ColliderPair{a, b} : ColliderPair{b, a};
}

inline Collider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

}  // namespace engine::physics
