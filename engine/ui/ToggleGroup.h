#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace engine::ui {

class Toggle;

// At most one of its toggles is on. Unless switching off is allowed, tapping the toggle that
// is on leaves it on, so a choice once made always has an answer.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // The toggle that is on, or null.
    Toggle* ActiveToggle() const;
    std::vector<Toggle*> Toggles() const;

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(const Toggle& toggle);
    void SwitchOthersOff(const Toggle& on, bool notify);

    bool allowSwitchOff_ = false;
    std::vector<Weak<Toggle>> toggles_;
};

}  // namespace engine::ui
