#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/core/Wiring.h"

namespace engine::physics {
class Collider2D;
}

namespace tovik {

class OutlineSprite;

// One outline on the board: the shape in its colour, with an overlay of the same shape over
// it in the board's own colour, and the area that takes a dropped block.
class ShapeSlot : public engine::Component, public Wired {
public:
    struct Parts {
        OutlineSprite* sprite;
        OutlineSprite* overlay;
        engine::physics::Collider2D* collider;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    OutlineSprite* _sprite = nullptr;
    OutlineSprite* _overlay = nullptr;
    engine::physics::Collider2D* _collider = nullptr;
    // World units across the outline's box, as the blocks'.
    float _size = 1;

    void SetShape(const std::string& sprite, engine::Colour colour);
    const std::string& GetSprite() const { return sprite_; }
    engine::Colour GetColor() const;
    engine::physics::Collider2D* GetCollider() const { return _collider; }
    bool IsOccupied() const { return isOccupied_; }
    void SetOccupied(bool occupied) { isOccupied_ = occupied; }

private:
    std::string sprite_;
    bool isOccupied_ = false;
};

}  // namespace tovik
