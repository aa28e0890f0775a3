/*
 * Keeps a toggle's state, its mark and its group in step. Taps go through SetIsOn, which changes
 * the state by Apply and then has the group switch the others off, also by Apply.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetIsOn(bool isOn, bool notify) {
    if (isOn == isOn_) {
        return;
    }
    // Listeners hear that this toggle went on before they hear that another went off.
    Apply(isOn, notify);
    if (isOn) {
        if (ToggleGroup* group = group_.Get()) {
            group->SwitchOthersOff(*this, notify);
        }
    }
}

void Toggle::Apply(bool isOn, bool notify) {
    isOn_ = isOn;
    ShowMark();
    if (notify) {
        OnValueChanged.Raise(isOn_);
    }
}

void Toggle::SetMark(GameObject* mark) {
    mark_ = mark;
    ShowMark();
}

void Toggle::ShowMark() const {
    if (GameObject* mark = mark_.Get()) {
        mark->SetActive(isOn_);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) {
        old->Remove(*this);
    }
    group_ = group;
    if (group == nullptr) {
        return;
    }
    // Checked before joining, since ActiveToggle would otherwise find this toggle itself and
    // switch it off.
    if (isOn_ && group->ActiveToggle() != nullptr) {
        Apply(false, false);
    }
    group->Add(*this);
}

void Toggle::OnTap(const PointerEvent&) {
    if (!interactable_) {
        return;
    }
    const ToggleGroup* group = group_.Get();
    if (isOn_ && group != nullptr && !group->AllowSwitchOff()) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    SetGroup(nullptr);
}

}  // namespace engine::ui
