#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameClock.h"
#include "engine/core/InstanceRegistry.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"

namespace engine {

// One running game world: the clock, the scenes, the routines and the lifecycle. Exactly one
// exists at a time (tests make a fresh one each), reachable through Current() for the
// single-instance lookups.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    GameClock& Clock() { return clock_; }
    Scheduler& Routines() { return scheduler_; }
    SceneManager& Scenes() { return scenes_; }
    InstanceRegistry& Instances() { return instances_; }
    Lifecycle& Lifecycles() { return lifecycle_; }

    // One frame, `unscaledDelta` seconds after the previous one: the next scene request,
    // Start, Update, due routines, LateUpdate, end-of-frame routines, destruction, and last
    // OnFrameEnd.
    void Step(float unscaledDelta);
    // For the platform's devices that run on real time, sound and microphone: the unscaled
    // length of the frame just stepped.
    Event<float> OnFrameEnd;

    // A root object in the active scene.
    GameObject& CreateObject(std::string name);

    // Whether the app has the input focus (the window is in front); the platform backend keeps
    // it up to date. Nothing is played while the app is in the background.
    bool HasFocus() const { return hasFocus_; }
    void SetFocus(bool hasFocus) { hasFocus_ = hasFocus; }

    // Objects built inside one scope get Awake and OnEnable only once all of them exist.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Engine& engine) : lifecycle_(engine.lifecycle_) {
            lifecycle_.BeginConstruction();
        }
        ~ConstructionScope() { lifecycle_.EndConstruction(); }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Lifecycle& lifecycle_;
    };

private:
    GameClock clock_;
    Scheduler scheduler_{clock_};
    Lifecycle lifecycle_;
    InstanceRegistry instances_;
    SceneManager scenes_{*this};
    bool hasFocus_ = true;
};

}  // namespace engine
