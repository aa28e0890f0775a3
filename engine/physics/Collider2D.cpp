/*
 * Keeps a collider's Box2D fixtures in step with its settings. Setters and enabling go through
 * Rebuild() to AttachTo(), which replaces the fixtures as a whole; disabling and destruction
 * remove them. The body's mass is refreshed after both.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::physics {
namespace {
void RefreshBodyMass(b2Body& body) {
    if (Rigidbody2D* owner = Rigidbody2D::FromBody(body)) {
        owner->RefreshMass();
    }
}
}  // namespace

void Collider2D::SetTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    Rebuild();
}

void Collider2D::SetDensity(float density) {
    density_ = density;
    Rebuild();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    Rebuild();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Rebuild();
}

Rigidbody2D* Collider2D::AttachedBody() const {
    return GetGameObject().GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::CompareTag(std::string_view tag) const {
    return GetGameObject().CompareTag(tag);
}

void Collider2D::AttachTo(b2Body& body) {
    DestroyFixtures();
    body_ = &body;
    // CreateFixture clones the shape, so these may be freed after the loop.
    for (const auto& shape : BuildShapes(BodyFrame(GetTransform(), body))) {
        b2FixtureDef definition;
        definition.shape = shape.get();
        definition.density = density_;
        definition.friction = friction_;
        definition.isSensor = isTrigger_;
        // ColliderOf() reads this back to find the collider behind a contact.
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        fixtures_.push_back(body.CreateFixture(&definition));
    }
    RefreshBodyMass(body);
}

void Collider2D::DestroyFixtures() {
    // ForgetFixtures() empties the list but leaves body_ set, so the list, not body_, decides
    // whether there is work.
    if (fixtures_.empty()) {
        return;
    }
    for (b2Fixture* fixture : fixtures_) {
        body_->DestroyFixture(fixture);
    }
    fixtures_.clear();
    RefreshBodyMass(*body_);
    body_ = nullptr;
}

void Collider2D::ForgetFixture(const b2Fixture* fixture) {
    std::erase(fixtures_, fixture);
    if (fixtures_.empty()) {
        body_ = nullptr;
    }
}

void Collider2D::Rebuild() {
    // Settings changed while inactive or without a body are just stored; OnEnable() or a later
    // AttachTo() applies them.
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (Rigidbody2D* owner = AttachedBody(); owner != nullptr && owner->Body() != nullptr) {
        AttachTo(*owner->Body());
    }
}

void Collider2D::OnEnable() {
    Rebuild();
}

void Collider2D::OnDisable() {
    DestroyFixtures();
}

void Collider2D::OnDestroy() {
    DestroyFixtures();
}

}  // namespace engine::physics
