#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace engine {

// Calls every component's lifecycle steps at the right moment, and carries out destruction at
// the end of the frame. One per engine.
class Lifecycle {
public:
    // Brings `component` in line with its object's activity and its own enabled flag: Awake on
    // the first activation, then OnEnable or OnDisable. Deferred while constructing.
    void Refresh(Component& component);
    void Attached(Component& component);

    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    // At once, for scene unloads: the whole tree gets OnDisable and OnDestroy, then goes.
    void DestroyNow(GameObject& object);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyRequested();

    // While constructing, Awake and OnEnable wait until the whole tree exists.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

private:
    static void MarkDestroying(GameObject& object);
    void Finalize(GameObject& object);
    void Finalize(Component& component);
    // Runs `step` on every started, active component of `list`, then drops the ones that do
    // not override it.
    static void RunStep(std::vector<Weak<Component>>& list, void (Component::*step)(),
                        bool Component::*overridden);

    std::vector<Weak<Component>> updates_;
    std::vector<Weak<Component>> lateUpdates_;
    std::vector<Weak<Component>> pendingStarts_;
    std::vector<Weak<GameObject>> objectsToDestroy_;
    std::vector<Weak<Component>> componentsToDestroy_;
    int constructionDepth_ = 0;
    std::vector<Weak<Component>> deferredRefreshes_;
};

}  // namespace engine
