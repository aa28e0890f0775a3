/*
 * Gives a slot's sprite and its overlay the same outline at the slot's size, and answers for the
 * shape and colour that a dropped block must match.
 */
#include "src/games/blocks/ShapeSlot.h"

#include "src/games/blocks/BlockOutlines.h"
#include "src/games/blocks/OutlineSprite.h"

namespace tovik {

void ShapeSlot::Wire(const Parts& parts) {
    _sprite = parts.sprite;
    _overlay = parts.overlay;
    _collider = parts.collider;
    CheckWired("ShapeSlot");
}

std::vector<std::string_view> ShapeSlot::MissingReferences() const {
    return Unset({{"_sprite", _sprite}, {"_overlay", _overlay}, {"_collider", _collider}});
}

void ShapeSlot::SetShape(const std::string& sprite, engine::Colour colour) {
    sprite_ = sprite;
    std::vector<engine::Vec2> outline = BlockOutline(sprite);
    for (engine::Vec2& point : outline) {
        // With _size 2, the point (0.5, -0.5) becomes (1, -1).
        point = {point.x * _size, point.y * _size};
    }
    if (_sprite != nullptr) {
        _sprite->SetOutline(outline);
        _sprite->SetColour(colour);
    }
    if (_overlay != nullptr) {
        _overlay->SetOutline(std::move(outline));
    }
}

// Read from the sprite, not stored, so recolouring the sprite also changes which blocks fit.
engine::Colour ShapeSlot::GetColor() const {
    return _sprite != nullptr ? _sprite->GetColour() : engine::Colour{};
}

}  // namespace tovik
