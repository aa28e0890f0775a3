#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"
#include "src/core/Wiring.h"

namespace engine::ui {
class OrthographicCamera;
}
namespace engine::physics {
class PolygonCollider2D;
class Rigidbody2D;
}  // namespace engine::physics

namespace tovik {

class OutlineSprite;

// A coloured block: a body that falls and knocks about, shaped by its outline, which the
// child drags onto the board once the shape phase begins. Whether it rests or is dragged, a
// draggable block stays wholly on the screen by one rule: its centre is kept at least half its
// size from every edge of the camera's view.
class ColoredShape : public engine::Component, public engine::ui::DragHandler, public Wired {
public:
    static constexpr float kReturnImpulse = 10;
    // A block rattling within this distance of its last knock knocks no more.
    static constexpr float kKnockDistance = 0.2f;
    // Drawn over the board and its slots once it sits in one.
    static constexpr int kAnchoredOrder = 5;

    struct Parts {
        OutlineSprite* sprite;
        engine::physics::Rigidbody2D* body;
        engine::physics::PolygonCollider2D* collider;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    OutlineSprite* _sprite = nullptr;
    engine::physics::Rigidbody2D* _body = nullptr;
    engine::physics::PolygonCollider2D* _collider = nullptr;
    // World units across the outline's box.
    float _size = 1;

    engine::Event<ColoredShape&> OnEndDrag;

    // Not draggable; the record it stands for.
    void Setup(std::shared_ptr<const engine::assets::Asset> parameters);
    void SetShape(const std::string& sprite, engine::Colour colour);
    const std::string& GetSprite() const { return sprite_; }
    engine::Colour GetColor() const;
    const std::shared_ptr<const engine::assets::Asset>& GetParameters() const {
        return _parameters;
    }
    void SetDraggable(bool draggable) { _isDraggable = draggable; }
    bool IsDraggable() const { return _isDraggable; }
    // Where the finger let go, in screen pixels.
    engine::Vec2 DropPoint() const { return dropPoint_; }

    // Thrown back up, falling again.
    void Return();
    // Held still and upright where it is.
    void Anchor();

    // Where the block's centre may be: the camera's view less half the block on every side.
    engine::Vec2 KeptOnScreen(engine::Vec2 world) const;

    void OnDragBegin(const engine::ui::PointerEvent& event) override;
    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnDragEnd(const engine::ui::PointerEvent& event) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void MoveToFinger(engine::Vec2 screen);
    void HandleContact();
    engine::Vec2 HalfSize() const;
    struct Bounds {
        engine::Vec2 low;
        engine::Vec2 high;
        engine::Vec2 Keep(engine::Vec2 world) const;
    };
    Bounds CentreBounds(const engine::ui::OrthographicCamera& camera) const;

    std::shared_ptr<const engine::assets::Asset> _parameters;
    std::string sprite_;
    bool _isDraggable = false;
    engine::Vec2 _lastCollision;
    engine::Vec2 dropPoint_;
};

}  // namespace tovik
