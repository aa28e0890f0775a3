/*
 * Carries a block through its states: it falls as a dynamic body, follows the finger as a
 * kinematic one while it is draggable, and is then thrown back by Return or fixed by Anchor.
 * SetShape gives the sprite and the collider one outline, and the collider's points are later
 * measured to find how near the screen's edges the centre may come. Update and MoveToFinger both
 * apply those bounds. OnEndDrag only reports the release; whoever listens decides what becomes of
 * the block.
 */
#include "src/games/blocks/ColoredShape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/OrthographicCamera.h"
#include "src/audio/SoundManager.h"
#include "src/games/blocks/BlockOutlines.h"
#include "src/games/blocks/OutlineSprite.h"

namespace tovik {

using engine::Vec2;
using engine::physics::BodyType;

void ColoredShape::Wire(const Parts& parts) {
    _sprite = parts.sprite;
    _body = parts.body;
    _collider = parts.collider;
    CheckWired("ColoredShape");
}

std::vector<std::string_view> ColoredShape::MissingReferences() const {
    return Unset({{"_sprite", _sprite}, {"_body", _body}, {"_collider", _collider}});
}

void ColoredShape::Awake() {
    if (_collider != nullptr) {
        _collider->OnCollisionEnter.Subscribe(
            *this, [this](engine::physics::Collider2D&) { HandleContact(); });
    }
}

void ColoredShape::Setup(std::shared_ptr<const engine::assets::Asset> parameters) {
    _isDraggable = false;
    _parameters = std::move(parameters);
}

// The outline is scaled by _size once and shared, so the block collides along the edge that is
// drawn. The collider is served last because the points are moved into it.
void ColoredShape::SetShape(const std::string& sprite, engine::Colour colour) {
    sprite_ = sprite;
    std::vector<Vec2> outline = BlockOutline(sprite);
    for (Vec2& point : outline) {
        point = {point.x * _size, point.y * _size};
    }
    if (_sprite != nullptr) {
        _sprite->SetOutline(outline);
        _sprite->SetColour(colour);
    }
    if (_collider != nullptr) {
        _collider->SetPoints(std::move(outline));
    }
}

engine::Colour ColoredShape::GetColor() const {
    return _sprite != nullptr ? _sprite->GetColour() : engine::Colour{};
}

Vec2 ColoredShape::HalfSize() const {
    if (_collider == nullptr || _collider->Points().empty()) {
        return {};
    }
    Vec2 low = _collider->Points().front();
    Vec2 high = low;
    for (const Vec2 point : _collider->Points()) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    const engine::Vec3 scale = GetTransform().LossyScale();
    return {(high.x - low.x) * std::fabs(scale.x) / 2, (high.y - low.y) * std::fabs(scale.y) / 2};
}

// With a view from -8 to 8 and a half size of 1, the centre may lie from -7 to 7. With a half size
// of 10 the limits cross, at 2 and -2, and both become 0. Keep relies on this, since std::clamp is
// undefined when its low limit exceeds its high one.
ColoredShape::Bounds ColoredShape::CentreBounds(
    const engine::ui::OrthographicCamera& camera) const {
    const Vec2 half = HalfSize();
    const Vec2 low = camera.ScreenToWorld({0, 0});
    const Vec2 high = camera.ScreenToWorld(camera.OutputSize());
    Bounds bounds{{low.x + half.x, low.y + half.y}, {high.x - half.x, high.y - half.y}};
    // A block wider or taller than the view is kept at its middle.
    if (bounds.low.x > bounds.high.x) {
        bounds.low.x = bounds.high.x = (low.x + high.x) / 2;
    }
    if (bounds.low.y > bounds.high.y) {
        bounds.low.y = bounds.high.y = (low.y + high.y) / 2;
    }
    return bounds;
}

Vec2 ColoredShape::Bounds::Keep(Vec2 world) const {
    return {std::clamp(world.x, low.x, high.x), std::clamp(world.y, low.y, high.y)};
}

Vec2 ColoredShape::KeptOnScreen(Vec2 world) const {
    const engine::ui::OrthographicCamera* camera = engine::ui::OrthographicCamera::Main();
    return camera != nullptr ? CentreBounds(*camera).Keep(world) : world;
}

void ColoredShape::Update() {
    if (!_isDraggable || _body == nullptr) {
        return;
    }
    const engine::ui::OrthographicCamera* camera = engine::ui::OrthographicCamera::Main();
    if (camera == nullptr) {
        return;
    }
    const Bounds bounds = CentreBounds(*camera);
    engine::Transform& transform = GetTransform();
    const engine::Vec3 at = transform.Position();
    const Vec2 kept = bounds.Keep({at.x, at.y});
    // The transform is written only when the clamp changed something, so a block inside the view
    // is left to the physics.
    if (kept != Vec2{at.x, at.y}) {
        transform.SetPosition({kept.x, kept.y, at.z});
    }
    // Held under the top edge: a throw that reaches it falls back from there.
    if (kept.y >= bounds.high.y && _body->Velocity().y > 0) {
        _body->SetVelocity({0, 0});
    }
}

void ColoredShape::OnDragBegin(const engine::ui::PointerEvent& event) {
    if (_isDraggable) {
        MoveToFinger(event.position);
    }
}

void ColoredShape::OnDrag(const engine::ui::PointerEvent& event) {
    if (_isDraggable) {
        MoveToFinger(event.position);
    }
}

void ColoredShape::OnDragEnd(const engine::ui::PointerEvent& event) {
    if (_isDraggable) {
        // Stored before the event is raised, so that a listener can already read DropPoint.
        dropPoint_ = event.position;
        OnEndDrag.Raise(*this);
    }
}

void ColoredShape::MoveToFinger(Vec2 screen) {
    const engine::ui::OrthographicCamera* camera = engine::ui::OrthographicCamera::Main();
    if (camera == nullptr || _body == nullptr) {
        return;
    }
    // Knock distance is measured from the world origin again, so the first contact after a drag is
    // not compared with the knock before it.
    _lastCollision = {};
    // A kinematic body is not pulled by gravity, and clearing both velocities keeps an earlier
    // fall or spin from working against the finger.
    _body->SetType(BodyType::Kinematic);
    _body->SetVelocity({0, 0});
    _body->SetAngularVelocity(0);
    engine::Transform& transform = GetTransform();
    transform.SetRotation(0);
    const Vec2 world = CentreBounds(*camera).Keep(camera->ScreenToWorld(screen));
    transform.SetPosition({world.x, world.y, transform.Position().z});
    _body->TakeMovedTransform();
}

void ColoredShape::Return() {
    if (_body == nullptr) {
        return;
    }
    // From where the board may have lifted it.
    _body->TakeMovedTransform();
    _body->SetType(BodyType::Dynamic);
    // Old motion is cleared before the impulse, so each throw starts from rest whatever the block
    // was doing.
    _body->SetVelocity({0, 0});
    _body->SetAngularVelocity(0);
    _body->AddImpulse({0, kReturnImpulse});
}

void ColoredShape::Anchor() {
    if (_body != nullptr) {
        _body->SetType(BodyType::Kinematic);
        _body->SetVelocity({0, 0});
        _body->SetAngularVelocity(0);
        _body->SetFixedRotation(true);
    }
    // The rotation is cleared before the body takes the transform, or the body would keep the old
    // tilt. A block without a body is still straightened.
    GetTransform().SetRotation(0);
    if (_body != nullptr) {
        _body->TakeMovedTransform();
    }
    if (_sprite != nullptr) {
        _sprite->SetSortingOrder(kAnchoredOrder);
    }
}

void ColoredShape::HandleContact() {
    const engine::Vec3 at = GetTransform().Position();
    const Vec2 position{at.x, at.y};
    const Vec2 moved = position - _lastCollision;
    if (std::hypot(moved.x, moved.y) <= kKnockDistance) {
        return;
    }
    _lastCollision = position;
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(SoundName::SFX_BLOCKS_KNOCK);
    }
}

}  // namespace tovik
