/*
 * Wires the coin's image and tints it by whether the coin can be dragged; the flag changes even
 * when there is no image to tint.
 */
#include "src/games/teeter/UITeeterCoin.h"

#include "engine/ui/SpriteRenderer.h"

namespace tovik {

void UITeeterCoin::Wire(Parts parts) {
    _image = parts.image;
    CheckWired("UITeeterCoin");
}

std::vector<std::string_view> UITeeterCoin::MissingReferences() const {
    return Unset({{"_image", _image}});
}

void UITeeterCoin::SetDraggable(bool isDraggable) {
    _isDraggable = isDraggable;
    if (_image != nullptr) {
        _image->SetColour(isDraggable ? kDraggableTint : kHeldTint);
    }
}

}  // namespace tovik
