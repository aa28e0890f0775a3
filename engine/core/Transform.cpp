/*
 * Turns an object's local position, z rotation and scale into world values and back. LocalToWorld
 * composes the matrices up the parent chain, and points pass through it or its inverse; rotation
 * and scale climb the same chain separately, as a sum and a product. Nothing is cached, so a read
 * costs time in proportion to the object's depth and sees a changed ancestor at once.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

// x' = a·x + b·y + tx, y' = c·x + d·y + ty; z is independent because rotation is about z.
struct Transform::Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float zScale = 1, tz = 0;

    Vec3 Apply(Vec3 p) const {
        return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, zScale * p.z + tz};
    }

    // The result applies inner first and this one second. If this doubles x and adds 10, and inner
    // adds 3, the combined tx is 2 * 3 + 10 = 16.
    Affine Then(const Affine& inner) const {
        return {a * inner.a + b * inner.c,
                a * inner.b + b * inner.d,
                c * inner.a + d * inner.c,
                c * inner.b + d * inner.d,
                a * inner.tx + b * inner.ty + tx,
                c * inner.tx + d * inner.ty + ty,
                zScale * inner.zScale,
                zScale * inner.tz + tz};
    }

    Vec3 ApplyInverse(Vec3 p) const {
        const float determinant = a * d - b * c;
        // A scale of 0 on x, y or z flattens the transform, so no inverse exists; a default Vec3
        // comes back instead of a division by zero.
        if (determinant == 0 || zScale == 0) {
            return {};
        }
        const float x = p.x - tx, y = p.y - ty;
        return {(d * x - b * y) / determinant, (a * y - c * x) / determinant, (p.z - tz) / zScale};
    }
};

Transform::Affine Transform::LocalToWorld() const {
    const float radians = localRotation_ * kDegreesToRadians;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    const Affine local{cosine * localScale_.x, -sine * localScale_.y, sine * localScale_.x,
                       cosine * localScale_.y, localPosition_.x,      localPosition_.y,
                       localScale_.z,          localPosition_.z};
    const GameObject* parent = owner_.Parent();
    return parent == nullptr ? local : parent->GetTransform().LocalToWorld().Then(local);
}

Vec3 Transform::Position() const {
    return LocalToWorld().Apply({});
}

void Transform::SetPosition(Vec3 position) {
    const GameObject* parent = owner_.Parent();
    localPosition_ =
        parent == nullptr ? position : parent->GetTransform().InverseTransformPoint(position);
}

float Transform::Rotation() const {
    const GameObject* parent = owner_.Parent();
    return parent == nullptr ? localRotation_ : parent->GetTransform().Rotation() + localRotation_;
}

// World 90 under a parent at 30 stores 60. Angles are not wrapped to one turn.
void Transform::SetRotation(float degrees) {
    const GameObject* parent = owner_.Parent();
    localRotation_ = parent == nullptr ? degrees : degrees - parent->GetTransform().Rotation();
}

Vec3 Transform::LossyScale() const {
    const GameObject* parent = owner_.Parent();
    if (parent == nullptr) {
        return localScale_;
    }
    const Vec3 outer = parent->GetTransform().LossyScale();
    return {outer.x * localScale_.x, outer.y * localScale_.y, outer.z * localScale_.z};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return LocalToWorld().Apply(local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return LocalToWorld().ApplyInverse(world);
}

Vec3 Transform::Up() const {
    const float radians = Rotation() * kDegreesToRadians;
    return {-std::sin(radians), std::cos(radians), 0};
}

Vec3 Transform::Right() const {
    const float radians = Rotation() * kDegreesToRadians;
    return {std::cos(radians), std::sin(radians), 0};
}

// Expects the new parent to be in place, since each step reads owner_.Parent() to convert the
// captured pose.
void Transform::RestoreWorld(const WorldPose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    const GameObject* parent = owner_.Parent();
    if (parent == nullptr) {
        localScale_ = pose.scale;
        return;
    }
    const Vec3 outer = parent->GetTransform().LossyScale();
    // A parent scale of 0 cannot be divided out, so the world value is kept as it is; otherwise
    // world 6 under 2 gives 3.
    auto divide = [](float value, float by) { return by == 0 ? value : value / by; };
    localScale_ = {divide(pose.scale.x, outer.x), divide(pose.scale.y, outer.y),
                   divide(pose.scale.z, outer.z)};
}

}  // namespace engine
