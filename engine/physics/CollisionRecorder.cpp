/*
 * Counts touching fixture pairs per collider pair, so notices mark the first touch and the last
 * parting. They pile up until TakeNotices() empties the list.
 */
#include "engine/physics/CollisionRecorder.h"

#include "engine/physics/Collider2D.h"

namespace engine::physics {
namespace {
bool IsSolid(const b2Contact& contact) {
    return !contact.GetFixtureA()->IsSensor() && !contact.GetFixtureB()->IsSensor();
}

ColliderPair PairOf(b2Contact& contact) {
    return MakePair(ColliderOf(*contact.GetFixtureA()), ColliderOf(*contact.GetFixtureB()));
}
}  // namespace

void CollisionRecorder::BeginContact(b2Contact* contact) {
    if (!IsSolid(*contact)) {
        return;
    }
    const ColliderPair pair = PairOf(*contact);
    // Two touching pieces raise the count to 2 but give one notice, on the step from 0 to 1.
    if (touches_[pair]++ == 0) {
        notices_.push_back({ContactNotice::Kind::CollisionEnter, pair.first, pair.second});
    }
}

void CollisionRecorder::EndContact(b2Contact* contact) {
    if (!IsSolid(*contact)) {
        return;
    }
    const ColliderPair pair = PairOf(*contact);
    const auto touch = touches_.find(pair);
    // An end with no counted begin is ignored, so a count cannot fall below zero.
    if (touch == touches_.end()) {
        return;
    }
    if (--touch->second == 0) {
        touches_.erase(touch);
        notices_.push_back({ContactNotice::Kind::CollisionExit, pair.first, pair.second});
    }
}

}  // namespace engine::physics
