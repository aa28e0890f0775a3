/*
 * Turns a tap into OnClick while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnTap(const PointerEvent&) {
    if (interactable_) {
        OnClick.Raise();
    }
}

}  // namespace engine::ui
