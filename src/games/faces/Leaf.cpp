/*
 * Moves a leaf along a slanted path whose sideways part flips at random intervals. Initialize must
 * run before each fall: it draws size, speed and starting point, while UpdateDirection draws the
 * push and the time to the next turn. Update then steps the position until the leaf is its full
 * size below the bottom, and deactivates the object, which is how LeafSpawner knows it is free.
 */
#include "src/games/faces/Leaf.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/RectTransform.h"

namespace tovik {
namespace {

// The sideways push, as a multiple of the fall, and the time before it turns, in seconds.
constexpr float kMinPush = 4;
constexpr float kMaxPush = 8;
constexpr float kMinSway = 4;
constexpr float kMaxSway = 8;

}  // namespace

engine::ui::RectTransform& Leaf::Rect() const {
    return *GetGameObject().GetComponent<engine::ui::RectTransform>();
}

engine::Vec2 Leaf::Screen() const {
    if (_canvas == nullptr) {
        return {};
    }
    const engine::render::Rect bounds = _canvas->Bounds();
    return {bounds.width, bounds.height};
}

engine::Vec2 Leaf::Position() const {
    return Rect().AnchoredPosition();
}

void Leaf::Initialize(float offset) {
    engine::Random& random = engine::Random::Shared();
    _size = random.Range(_minSize, _maxSize);
    _movementSpeed = random.Range(_minSpeed, _maxSpeed);
    if (!_leafVariations.empty() && _leafImage != nullptr && _pictures != nullptr) {
        const auto pick = random.Range(0, static_cast<int>(_leafVariations.size()));
        _leafImage->SetTexture(_pictures->Picture(_leafVariations[static_cast<std::size_t>(pick)]));
    }
    engine::ui::RectTransform& rect = Rect();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta({_size, _size});
    const engine::Vec2 screen = Screen();
    const float x = random.Range(0.0f, screen.x);
    // The anchor is the bottom left corner, so y counts upwards: on a canvas 1080 high, a leaf of
    // 300 with no offset starts at 1380 and is switched off at -300.
    rect.SetAnchoredPosition({x, _size + screen.y - offset});
    // Update subtracts the direction, so a leaf with this flag set moves towards smaller x. Leaves
    // therefore start out heading for the middle.
    _goingRight = x >= screen.x * 0.5f;
    _currentFloat = 0;
    UpdateDirection();
    // Switched on last, once the old position below the screen has been replaced; otherwise Update
    // would switch the leaf off again.
    GetGameObject().SetActive(true);
}

void Leaf::UpdateDirection() {
    engine::Random& random = engine::Random::Shared();
    const float push = random.Range(kMinPush, kMaxPush);
    _floatingDirection = {_goingRight ? push : -push, 0};
    _floatingDelay = random.Range(kMinSway, kMaxSway);
    if (_leafImage != nullptr) {
        _leafImage->GetTransform().SetLocalScale({_goingRight ? 1.0f : -1.0f, 1, 1});
    }
}

void Leaf::Update() {
    engine::ui::RectTransform& rect = Rect();
    engine::Vec2 position = rect.AnchoredPosition();
    if (position.y <= -_size) {
        GetGameObject().SetActive(false);
        return;
    }
    const engine::GameClock& clock = GetEngine().Clock();
    if (clock.TimeScale() == 0) {
        return;
    }
    const float delta = clock.DeltaTime();
    _currentFloat += delta;
    if (_currentFloat >= _floatingDelay) {
        _goingRight = !_goingRight;
        UpdateDirection();
        _currentFloat = 0;
        return;
    }
    // Scaled to length 1, so a stronger push slows the fall, not the leaf. At speed 200 a push of
    // 4 gives about 194 units a second sideways and 49 down.
    engine::Vec2 direction{_floatingDirection.x, 1 + _floatingDirection.y};
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    direction = {direction.x / length, direction.y / length};
    const float step = delta * _movementSpeed;
    position = {position.x - direction.x * step, position.y - direction.y * step};
    rect.SetAnchoredPosition(position);
}

}  // namespace tovik
