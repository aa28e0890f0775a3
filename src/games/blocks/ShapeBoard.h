#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "src/core/Wiring.h"

namespace engine::anim {
class Animator;
}
namespace engine::physics {
class BoxCollider2D;
}

namespace tovik {

class ColoredShape;
class ShapeSlot;

// The board of outlines. It decides where a released block goes: into the first free slot of
// the same outline and colour under the finger, or, with none there, back up into the air. It
// shows only the slots the level has set, so an outline no block can fill is never on it.
class ShapeBoard : public engine::Component, public Wired {
public:
    struct Parts {
        std::vector<ShapeSlot*> boardSlots;
        engine::physics::BoxCollider2D* collider;
        engine::anim::Animator* animator;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    std::vector<ShapeSlot*> _boardSlots;
    engine::physics::BoxCollider2D* _collider = nullptr;
    engine::anim::Animator* _animator = nullptr;

    engine::Event<ColoredShape&> OnShapePlaced;
    engine::Event<> OnSlotMissed;

    // Gives slot `index` its outline and colour and shows it; false when the board has no such
    // slot.
    bool SetShapeSlot(std::size_t index, const std::string& sprite, engine::Colour colour);
    void PlaceShape(ColoredShape& block);
    void Show();
    void Hide();
    // Every slot free and hidden.
    void Reset();

    const std::vector<ShapeSlot*>& Slots() const { return _boardSlots; }

private:
    ShapeSlot* SlotUnder(const ColoredShape& block, engine::Vec2 screen) const;
    // The world height of the board's top edge.
    float Top() const;
};

}  // namespace tovik
