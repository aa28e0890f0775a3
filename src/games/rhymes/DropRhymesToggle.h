#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/core/Wiring.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace tovik {

// The setting that hides the rhyming words of a rhyme, one value for the whole run of the app
// (not saved), with the event that tells who listens when it changes.
class DropRhymesToggle : public engine::Component, public Wired {
public:
    static bool isChecked() { return _isChecked; }
    // Always has a listener that does nothing, so raising it never finds none.
    static engine::Event<bool>& onDropRhymesToggle();
    // Without a toggle to tap (benchmarks, and tests putting it back off after them).
    static void SetChecked(bool checked) { _isChecked = checked; }

    struct Parts {
        engine::ui::Toggle* toggle;
        engine::ui::Text* toggleLabel;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    void OnValueChanged(bool isOn);
    void UpdateToggle();

    engine::ui::Toggle* _toggle = nullptr;
    engine::ui::Text* _toggleLabel = nullptr;

protected:
    void Start() override;
    void OnEnable() override;

private:
    static inline bool _isChecked = false;
};

}  // namespace tovik
