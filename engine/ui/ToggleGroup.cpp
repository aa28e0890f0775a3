/*
 * Tracks its toggles by weak references and works on those still alive; Toggle itself joins,
 * leaves and asks for the others to be switched off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) {
            return toggle;
        }
    }
    return nullptr;
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const Weak<Toggle>& toggle : toggles_) {
        if (Toggle* found = toggle.Get()) {
            live.push_back(found);
        }
    }
    return live;
}

void ToggleGroup::Add(Toggle& toggle) {
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Remove(const Toggle& toggle) {
    // Entries whose toggle is gone are dropped here as well.
    std::erase_if(toggles_,
                  [&toggle](const Weak<Toggle>& entry) { return entry.Is(&toggle) || !entry; });
}

void ToggleGroup::SwitchOthersOff(const Toggle& on, bool notify) {
    // Toggles() returns a separate list, so a listener that joins or leaves the group does not
    // disturb this loop.
    for (Toggle* toggle : Toggles()) {
        if (toggle != &on && toggle->IsOn()) {
            toggle->Apply(false, notify);
        }
    }
}

}  // namespace engine::ui
