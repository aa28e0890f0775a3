#include "engine/physics/ContactNotice.h"

#include "engine/physics/Collider2D.h"

namespace engine::physics {
namespace {
Event<Collider2D&>& EventFor(Collider2D& collider, ContactNotice::Kind kind) {
    switch (kind) {
        case ContactNotice::Kind::CollisionEnter:
            return collider.OnCollisionEnter;
        case ContactNotice::Kind::CollisionExit:
            return collider.OnCollisionExit;
        case ContactNotice::Kind::TriggerEnter:
            return collider.OnTriggerEnter;
        case ContactNotice::Kind::TriggerExit:
            return collider.OnTriggerExit;
    }
    return collider.OnCollisionEnter;
}
}  // namespace

void Deliver(const ContactNotice& notice) {
    Collider2D* a = notice.a.Get();
    Collider2D* b = notice.b.Get();
    if (a == nullptr || b == nullptr) {
        return;
    }
    EventFor(*a, notice.kind).Raise(*b);
    // Destruction waits for the end of a frame, so a handler cannot have ended either side.
    EventFor(*b, notice.kind).Raise(*a);
}

}  // namespace engine::physics
