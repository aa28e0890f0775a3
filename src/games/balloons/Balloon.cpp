/*
 * Runs one balloon from its placing in a row to its pop. Setup ties it to the monkey and gives it
 * a place, and SetMaxHeight derives the cap from that place, so it has to come after Setup. From
 * then on Update steers towards the place and holds the cap, while LateUpdate redraws the rope.
 * Clicks and the first arrival at the top go out as events, and PopBalloon ends the object's life.
 */
#include "src/games/balloons/Balloon.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/WorldText.h"

namespace tovik {

void Balloon::Wire(const Parts& parts) {
    _distanceJoint = parts.distanceJoint;
    _hingeJoint = parts.hingeJoint;
    _rope = parts.rope;
    _body = parts.body;
    _button = parts.button;
    _letterLabel = parts.letterLabel;
    _balloonSprite = parts.balloonSprite;
    _popSprite = parts.popSprite;
    _animator = parts.animator;
    CheckWired("Balloon");
}

std::vector<std::string_view> Balloon::MissingReferences() const {
    return Unset({{"_distanceJoint", _distanceJoint},
                  {"_hingeJoint", _hingeJoint},
                  {"_rope", _rope},
                  {"_body", _body},
                  {"_button", _button},
                  {"_letterLabel", _letterLabel},
                  {"_balloonSprite", _balloonSprite},
                  {"_popSprite", _popSprite},
                  {"_animator", _animator}});
}
namespace {

// How fast a balloon eases sideways to its place: this fraction of the gap per second.
constexpr float kSlideRate = 2;
// Row 1 is drawn in front of row 0.
constexpr int kFrontRowOrder = 6;
constexpr int kBackRowOrder = 1;

}  // namespace

void Balloon::Awake() {
    // The subscription is made only here, so a button wired after Awake has run would not report
    // clicks.
    if (_button != nullptr) {
        _button->OnClick.Subscribe(*this, [this] { HandleSelection(); });
    }
}

void Balloon::Setup(engine::physics::Rigidbody2D& monkeyBody, int index, int row,
                    engine::GameObject& targetTransform) {
    _index = index;
    _row = row;
    _targetTransform = &targetTransform;
    const engine::Vec3 place = targetTransform.GetTransform().Position();
    GetTransform().SetPosition(place);
    // Tied once the body stands at its place too, so the rope's length is the one the scene
    // laid out.
    if (_body != nullptr) {
        _body->MovePosition({place.x, place.y});
    }
    if (_distanceJoint != nullptr) {
        _distanceJoint->SetConnectedBody(&monkeyBody);
    }
    if (_hingeJoint != nullptr) {
        _hingeJoint->SetConnectedBody(&monkeyBody);
    }
    if (!_possibleSprites.empty() && _balloonSprite != nullptr) {
        // One index serves both lists, which keeps the pop in step with the balloon. If the pop
        // list is shorter, the pop sprite keeps the colour it has.
        const auto look = static_cast<std::size_t>(
            engine::Random::Shared().Range(0, static_cast<int>(_possibleSprites.size())));
        _balloonSprite->SetColour(_possibleSprites[look]);
        if (look < _popSprites.size() && _popSprite != nullptr) {
            _popSprite->SetColour(_popSprites[look]);
        }
    }
    // All three graphics get the same order. Index 2, for example, gives 2 + 6 = 8 in row 1 and 2
    // + 1 = 3 in the other row.
    const int order = index + (row == 1 ? kFrontRowOrder : kBackRowOrder);
    for (engine::ui::WorldGraphic* graphic : std::initializer_list<engine::ui::WorldGraphic*>{
             _balloonSprite, _popSprite, _letterLabel}) {
        if (graphic != nullptr) {
            graphic->SetSortingOrder(order);
        }
    }
}

void Balloon::SetMaxHeight(float ratio) {
    // The cap is a fixed height taken now; it does not follow the place if that moves or is
    // exchanged later. Without a place the old cap stays.
    if (const engine::GameObject* place = _targetTransform.Get()) {
        _maxHeight = place->GetTransform().Position().y + ratio * _screenHeightInWorld;
    }
}

// Moves nothing itself: the next Update starts sliding towards the new place. The row, height cap
// and sorting order stay as they were.
void Balloon::UpdateIndex(int index, engine::GameObject& targetTransform) {
    _index = index;
    _targetTransform = &targetTransform;
}

void Balloon::SetLetter(const std::string& letter) {
    letter_ = letter;
    // Named after its letter, so that a script or a person reading the scene finds it.
    GetGameObject().SetName("Balloon_" + letter);
    if (_letterLabel != nullptr) {
        _letterLabel->SetText(letter);
    }
}

void Balloon::HandleSelection() {
    OnSelected.Raise(*this);
}

void Balloon::ShowHint() {
    if (_animator != nullptr) {
        _animator->SetBool("Hint", true);
    }
}

void Balloon::Update() {
    const engine::GameObject* place = _targetTransform.Get();
    if (place == nullptr) {
        return;
    }
    engine::Transform& transform = GetTransform();
    const engine::Vec3 position = transform.Position();
    const engine::Vec3 target = place->GetTransform().Position();
    // The limit of 1 stops a long frame from overshooting: 0.1 s covers 0.2 of the gap, while 0.6
    // s would give 1.2 and lands exactly on the place instead.
    const float slide = std::min(1.0f, kSlideRate * GetEngine().Clock().DeltaTime());
    // Only x is eased. The height is passed through unchanged because the physics body drives it,
    // and z is taken from the place at once.
    transform.SetPosition({engine::Lerp(position.x, target.x, slide), position.y, target.z});
    transform.SetRotation(0);

    // Returns while the balloon is below a cap that lies above its place. std::max keeps the
    // bounds in order, as std::clamp requires; with a cap at or below the place, the code goes on
    // at any height.
    if (std::clamp(position.y, target.y, std::max(target.y, _maxHeight)) < _maxHeight) {
        return;
    }
    if (_body != nullptr) {
        // The speed equals the distance to the cap, so a balloon 0.1 above it sinks at 0.1 units
        // per second and slows as it nears.
        _body->SetVelocity({0, _maxHeight - position.y});
    }
    // The flag is not cleared again, so bobbing around the cap does not repeat the animation or
    // the event.
    if (!reachedTop_) {
        reachedTop_ = true;
        if (_animator != nullptr) {
            _animator->SetBool("Show", true);
        }
        OnReachedTop.Raise();
    }
}

void Balloon::LateUpdate() {
    // The hinge is read only for the body that Setup connected, which is where the rope's far end
    // goes.
    if (_rope == nullptr || _hingeJoint == nullptr || _hingeJoint->ConnectedBody() == nullptr) {
        return;
    }
    const engine::Vec3 own = GetTransform().Position();
    const engine::Vec3 monkey = _hingeJoint->ConnectedBody()->GetTransform().Position();
    // The rope hangs from the balloon, so its points are measured from the balloon.
    _rope->SetPoints({{0, 0}, {monkey.x - own.x, monkey.y - own.y}});
}

engine::Routine Balloon::PopBalloon() {
    if (_body != nullptr) {
        // Takes the body out of the simulation first, so lift and rope no longer move the balloon
        // while it pops.
        _body->SetSimulated(false);
    }
    if (_animator != nullptr) {
        _animator->SetTrigger("Pop");
    }
    // Gives the animator a frame to act on the trigger; read at once, the time could still belong
    // to the previous state and end the wait early.
    co_await engine::NextFrame();
    while (_animator != nullptr && _animator->NormalisedTime(0) < 1) {
        co_await engine::NextFrame();
    }
    // Removes the whole object, with its rope and label, so nothing may use the balloon after
    // this. Without an animator this comes after a single frame.
    Destroy(GetGameObject());
}

}  // namespace tovik
