#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation about z (degrees) and scale of an object, relative to its parent.
// World values are derived from the chain of parents on every read.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position) { localPosition_ = position; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // The product of the scales down the chain, as far as a rotated parent allows.
    Vec3 LossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 Up() const;
    Vec3 Right() const;

private:
    friend class GameObject;
    struct WorldPose {
        Vec3 position;
        float rotation;
        Vec3 scale;
    };
    WorldPose CaptureWorld() const { return {Position(), Rotation(), LossyScale()}; }
    // After a change of parent: local values that give the same world values again.
    void RestoreWorld(const WorldPose& pose);

    struct Affine;
    Affine LocalToWorld() const;

    GameObject& owner_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_ = Vec3::One();
};

}  // namespace engine
