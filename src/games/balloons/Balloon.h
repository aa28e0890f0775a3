#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "src/core/Wiring.h"

namespace engine {
class GameObject;
}
namespace engine::anim {
class Animator;
}
namespace engine::physics {
class DistanceJoint2D;
class HingeJoint2D;
class Rigidbody2D;
}  // namespace engine::physics
namespace engine::ui {
class Button;
class Polyline;
class SpriteRenderer;
class WorldText;
}  // namespace engine::ui

namespace tovik {

// One letter balloon, tied to the monkey by a rope. Its own body makes it rise; the game only
// slides it sideways to its place in a row, caps its height and keeps it upright.
class Balloon : public engine::Component, public Wired {
public:
    // What the scene builder ties a balloon to, all of it required.
    struct Parts {
        engine::physics::DistanceJoint2D* distanceJoint;
        engine::physics::HingeJoint2D* hingeJoint;
        engine::ui::Polyline* rope;
        engine::physics::Rigidbody2D* body;
        engine::ui::Button* button;
        engine::ui::WorldText* letterLabel;
        engine::ui::SpriteRenderer* balloonSprite;
        engine::ui::SpriteRenderer* popSprite;
        engine::anim::Animator* animator;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::physics::DistanceJoint2D* _distanceJoint = nullptr;
    engine::physics::HingeJoint2D* _hingeJoint = nullptr;
    engine::ui::Polyline* _rope = nullptr;
    engine::physics::Rigidbody2D* _body = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ui::WorldText* _letterLabel = nullptr;
    engine::ui::SpriteRenderer* _balloonSprite = nullptr;
    engine::ui::SpriteRenderer* _popSprite = nullptr;
    engine::anim::Animator* _animator = nullptr;
    // Parallel lists of looks: pop look c belongs to balloon look c. Empty, the balloon keeps
    // the look it was made with.
    std::vector<engine::Colour> _possibleSprites;
    std::vector<engine::Colour> _popSprites;
    // World height that one screen height counts for in the height cap. Measured through the
    // orthographic camera a screen height is the whole view, which would put the cap screens
    // above it; the cap is meant to sit a little above the balloon's place.
    float _screenHeightInWorld = 0.2f;

    engine::Event<Balloon&> OnSelected;
    engine::Event<> OnReachedTop;

    // Ties the balloon to the monkey, takes its place in the row and a random look.
    void Setup(engine::physics::Rigidbody2D& monkeyBody, int index, int row,
               engine::GameObject& targetTransform);
    // The height cap: the place's height plus `ratio` screen heights.
    void SetMaxHeight(float ratio);
    void UpdateIndex(int index, engine::GameObject& targetTransform);
    int GetIndex() const { return _index; }
    int GetRow() const { return _row; }
    const std::string& GetLetter() const { return letter_; }
    void SetLetter(const std::string& letter);
    float MaxHeight() const { return _maxHeight; }

    void HandleSelection();
    // Stops the balloon, plays its pop and removes it once the pop has played.
    engine::Routine PopBalloon();
    void ShowHint();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Weak<engine::GameObject> _targetTransform;
    float _maxHeight = 0;
    int _index = 0;
    int _row = 0;
    std::string letter_;
    bool reachedTop_ = false;
};

}  // namespace tovik
