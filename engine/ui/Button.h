#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

// Raises OnClick when tapped while interactable; a button that is not interactable still
// takes the tap, so it never falls through to what lies behind.
class Button : public Component, public TapHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void OnTap(const PointerEvent& event) override;

    Event<> OnClick;

private:
    bool interactable_ = true;
};

}  // namespace engine::ui
