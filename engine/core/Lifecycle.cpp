/*
 * Decides when components get their lifecycle calls. Attaching, enabling and activating all lead
 * to Refresh, which compares the flags already notified with the present state and makes the calls
 * that are due. Start and destruction are queued and carried out by the frame steps, while updates
 * walk lists that components join on attaching. The queues and lists hold weak references, so an
 * entry may outlive its component and is checked before use.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <utility>

namespace engine {

void Lifecycle::Attached(Component& component) {
    updates_.emplace_back(&component);
    lateUpdates_.emplace_back(&component);
    Refresh(component);
}

void Lifecycle::Refresh(Component& component) {
    if (constructionDepth_ > 0) {
        deferredRefreshes_.emplace_back(&component);
        return;
    }
    const GameObject& object = component.GetGameObject();
    if (object.ActiveInHierarchy() && !component.awoken_) {
        // Each flag in this method is set before its handler runs, so a nested Refresh from inside
        // the handler doesn't make the same call twice.
        component.awoken_ = true;
        component.Awake();
    }
    // Read again: Awake may have deactivated or disabled it.
    const bool enable = component.awoken_ && object.ActiveInHierarchy() && component.enabled_;
    if (enable && !component.enabledNotified_) {
        component.enabledNotified_ = true;
        component.OnEnable();
        // Disabling and enabling again before the first Start queues the component twice;
        // RunStarts skips the second entry because started_ is set by then.
        if (!component.started_) {
            pendingStarts_.emplace_back(&component);
        }
    } else if (!enable && component.enabledNotified_) {
        component.enabledNotified_ = false;
        component.OnDisable();
    }
}

void Lifecycle::EndConstruction() {
    if (--constructionDepth_ > 0) {
        return;
    }
    // Only the end of the outermost scope gets here. The list is swapped out first, so a scope
    // opened by a handler collects its refreshes in a fresh one.
    for (const Weak<Component>& component : std::exchange(deferredRefreshes_, {})) {
        if (Component* alive = component.Get()) {
            Refresh(*alive);
        }
    }
}

void Lifecycle::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    for (const auto& component : object.components_) {
        component->destroying_ = true;
    }
    for (const auto& child : object.children_) {
        MarkDestroying(*child);
    }
}

void Lifecycle::RequestDestroy(GameObject& object) {
    if (object.destroying_) {
        return;
    }
    // Marks the whole subtree now, so that its components get no further Start, Update or
    // LateUpdate while they wait for the end of the frame.
    MarkDestroying(object);
    objectsToDestroy_.emplace_back(&object);
}

void Lifecycle::RequestDestroy(Component& component) {
    if (component.destroying_) {
        return;
    }
    component.destroying_ = true;
    componentsToDestroy_.emplace_back(&component);
}

void Lifecycle::Finalize(Component& component) {
    component.destroying_ = true;
    component.StopAllRoutines();
    if (component.enabledNotified_) {
        component.enabledNotified_ = false;
        component.OnDisable();
    }
    // A component whose object was never active had no Awake, so it gets no OnDestroy either.
    if (component.awoken_) {
        component.awoken_ = false;
        component.OnDestroy();
    }
}

void Lifecycle::Finalize(GameObject& object) {
    MarkDestroying(object);
    // Children are finalized before their parent's components, by index because handlers may add
    // to either list. Nothing is freed yet, so OnDestroy can still reach the rest of the subtree.
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        Finalize(*object.children_[i]);
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Finalize(*object.components_[i]);
    }
}

void Lifecycle::DestroyNow(GameObject& object) {
    Finalize(object);
    // Detaching first takes the object out of its sibling list before its destructor runs.
    object.DetachFromSiblings().reset();
}

void Lifecycle::DestroyRequested() {
    // Handlers of OnDestroy may destroy more: go on until nothing is left.
    while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
        for (const Weak<GameObject>& object : std::exchange(objectsToDestroy_, {})) {
            // Null if an earlier entry took it along, as when a child and then its parent were
            // requested in the same frame and the parent's entry came first, or a handler unloaded
            // it.
            if (GameObject* alive = object.Get()) {
                DestroyNow(*alive);
            }
        }
        for (const Weak<Component>& component : std::exchange(componentsToDestroy_, {})) {
            if (Component* alive = component.Get()) {
                Finalize(*alive);
                std::erase_if(alive->GetGameObject().components_,
                              [alive](const auto& owned) { return owned.get() == alive; });
            }
        }
    }
}

void Lifecycle::RunStarts() {
    // Components created by a Start are started in the same pass.
    while (!pendingStarts_.empty()) {
        for (const Weak<Component>& pending : std::exchange(pendingStarts_, {})) {
            Component* component = pending.Get();
            // Checked again because a component may have been disabled or destroyed since it was
            // queued. One disabled now is dropped here and queued again by its next OnEnable.
            if (component != nullptr && !component->started_ && component->enabledNotified_ &&
                !component->destroying_) {
                component->started_ = true;
                component->Start();
            }
        }
    }
}

void Lifecycle::RunStep(std::vector<Weak<Component>>& list, void (Component::*step)(),
                        bool Component::*overridden) {
    // Components added during the step are appended; they have not started, so they wait.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        if (component != nullptr && component->started_ && component->enabledNotified_ &&
            !component->destroying_) {
            (component->*step)();
        }
    }
    // Erased only after the walk, which keeps the indices valid. A component that has not yet been
    // called still has its flag set and stays; the base method clears the flag, so a component
    // without an override leaves after one call.
    std::erase_if(list, [overridden](const Weak<Component>& entry) {
        const Component* component = entry.Get();
        return component == nullptr || !(component->*overridden);
    });
}

void Lifecycle::RunUpdates() {
    RunStep(updates_, &Component::Update, &Component::updateOverridden_);
}

void Lifecycle::RunLateUpdates() {
    RunStep(lateUpdates_, &Component::LateUpdate, &Component::lateUpdateOverridden_);
}

}  // namespace engine
