/*
 * Shows whether a button can be pressed through its image's colour: Awake keeps the colour the
 * image starts with, and LateUpdate sets either that or kHeldColour.
 */
#include "src/games/teeter/ButtonTint.h"

#include "engine/ui/Button.h"
#include "engine/ui/SpriteRenderer.h"

namespace tovik {

void ButtonTint::Wire(Parts parts) {
    _button = parts.button;
    _image = parts.image;
    CheckWired("ButtonTint");
}

std::vector<std::string_view> ButtonTint::MissingReferences() const {
    return Unset({{"_button", _button}, {"_image", _image}});
}

void ButtonTint::Awake() {
    if (_image != nullptr) {
        // Has to be read before the first LateUpdate, which may overwrite it.
        pressable_ = _image->GetColour();
    }
}

void ButtonTint::LateUpdate() {
    if (_button != nullptr && _image != nullptr) {
        _image->SetColour(_button->Interactable() ? pressable_ : kHeldColour);
    }
}

}  // namespace tovik
