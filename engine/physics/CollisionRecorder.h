#pragma once

#include <box2d/box2d.h>

#include <map>
#include <vector>

#include "engine/physics/ColliderPair.h"
#include "engine/physics/ContactNotice.h"

namespace engine::physics {

// Turns Box2D's touches between solid fixtures into enter and exit notices per collider
// pair; a polygon split into pieces touches through several fixtures but enters once.
// Sensors are left to TriggerOverlaps.
class CollisionRecorder : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    std::vector<ContactNotice> TakeNotices() { return std::exchange(notices_, {}); }

private:
    std::map<ColliderPair, int> touches_;
    std::vector<ContactNotice> notices_;
};

}  // namespace engine::physics
