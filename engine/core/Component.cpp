/*
 * Connects a component to its object and, through that object, to the engine's lifecycle and
 * scheduler. These calls need gameObject_, which is set only on attaching, so a component's
 * constructor can't use them.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}

Engine& Component::GetEngine() const {
    return gameObject_->GetEngine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    GetEngine().Lifecycles().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_->ActiveInHierarchy() || destroying_) {
        Log("Routine not started: " + gameObject_->Path() + " is inactive");
        return {};
    }
    // Handles of finished routines are dropped at each start, which keeps the list from growing
    // without end.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return GetEngine().Routines().Start(std::move(routine), routines_);
}

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllRoutines() {
    // Emptying routines_ first lets the loop walk its own list, whatever happens to routines_
    // meanwhile.
    for (RoutineHandle& handle : std::exchange(routines_, {})) {
        handle.Stop();
    }
}

void Destroy(Component& component) {
    component.GetEngine().Lifecycles().RequestDestroy(component);
}

}  // namespace engine
