#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

// Behaviour attached to an object. Override the lifecycle steps you need:
//   Awake      once, when the object is first active (every component of a scene or template
//              exists by then, so siblings can be looked up);
//   OnEnable / OnDisable   whenever the component becomes active and enabled, or stops being;
//   Start      once, before the first per-frame step the component gets;
//   Update / LateUpdate    every frame while active and enabled (a component that does not
//              override one is dropped from that step after its first call, so never call
//              Component::Update or Component::LateUpdate from an override);
//   OnDestroy  at the end of the frame in which it, or its object, was destroyed.
class Component : public Lifetime {
public:
    virtual ~Component();

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Its object is active in the hierarchy and the component is enabled.
    bool IsActiveAndEnabled() const { return enabledNotified_; }
    bool IsBeingDestroyed() const { return destroying_; }

    // Runs `routine` up to its first wait. An inactive object starts nothing (a line is logged).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { updateOverridden_ = false; }
    virtual void LateUpdate() { lateUpdateOverridden_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNotified_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool updateOverridden_ = true;
    bool lateUpdateOverridden_ = true;
    std::vector<RoutineHandle> routines_;
};

// Ends `component` at the end of this frame.
void Destroy(Component& component);

}  // namespace engine
