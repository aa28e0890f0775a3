/*
 * Keeps one static setting, whether rhyming words are hidden, in step with the toggle on screen
 * and with those who listen for changes. A tap stores the value, then redraws, then raises the
 * event; Start and OnEnable redraw from the stored value, so a newly shown toggle takes over the
 * current setting.
 */
#include "src/games/rhymes/DropRhymesToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace tovik {

engine::Event<bool>& DropRhymesToggle::onDropRhymesToggle() {
    static engine::Event<bool> event;
    // A static local is set up once, so further calls add no more listeners.
    static const bool primed = (event.Subscribe([](bool) {}), true);
    static_cast<void>(primed);
    return event;
}

void DropRhymesToggle::Wire(Parts parts) {
    _toggle = parts.toggle;
    _toggleLabel = parts.toggleLabel;
    CheckWired("DropRhymesToggle");
}

std::vector<std::string_view> DropRhymesToggle::MissingReferences() const {
    return Unset({{"_toggle", _toggle}, {"_toggleLabel", _toggleLabel}});
}

void DropRhymesToggle::Start() {
    if (_toggle != nullptr) {
        _toggle->OnValueChanged.Subscribe(*this, [this](bool isOn) { OnValueChanged(isOn); });
    }
    UpdateToggle();
}

void DropRhymesToggle::OnEnable() {
    UpdateToggle();
}

void DropRhymesToggle::OnValueChanged(bool isOn) {
    // Stored before the event goes out, so that a listener that asks isChecked gets the new value.
    _isChecked = isOn;
    UpdateToggle();
    onDropRhymesToggle().Raise(isOn);
}

void DropRhymesToggle::UpdateToggle() {
    if (_toggle != nullptr && _toggle->IsOn() != _isChecked) {
        _toggle->SetIsOn(_isChecked, false);
    }
    if (_toggleLabel != nullptr) {
        // The label names what a tap does.
        _toggleLabel->SetPlainText(_isChecked ? "Show rhyming words" : "Hide rhyming words");
    }
}

}  // namespace tovik
