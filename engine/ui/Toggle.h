#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class ToggleGroup;

// A switch flipped by a tap. An optional mark object (a tick, a highlight) is shown exactly
// while the toggle is on. In a group, switching one on switches the others off.
class Toggle : public Component, public TapHandler {
public:
    bool IsOn() const { return isOn_; }
    // Raises OnValueChanged only when the value changes and `notify` is set; toggles that a
    // group switches off as a result are notified the same way.
    void SetIsOn(bool isOn, bool notify = true);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void SetMark(GameObject* mark);
    // Null leaves any group. Joining switches this toggle off when the group already has one on.
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_.Get(); }

    void OnTap(const PointerEvent& event) override;

    Event<bool> OnValueChanged;

protected:
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Apply(bool isOn, bool notify);
    void ShowMark() const;

    bool isOn_ = false;
    bool interactable_ = true;
    Weak<GameObject> mark_;
    Weak<ToggleGroup> group_;
};

}  // namespace engine::ui
