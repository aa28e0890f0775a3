#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "src/core/Wiring.h"
#include "src/enums/SoundName.h"

namespace engine::physics {
class Collider2D;
}
namespace engine::ui {
class Button;
class WorldText;
}  // namespace engine::ui

namespace tovik {

// A letter of the word, won from a creature: it flies from the top to its place under the
// word, and tapped there it says its sound.
class LetterSound : public engine::Component, public Wired {
public:
    // Closer than this to its place, a flying letter lands.
    static constexpr float kLandingDistance = 0.01f;

    struct Parts {
        engine::ui::WorldText* letter;
        engine::ui::Button* selectButton;
        engine::physics::Collider2D* collider;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::ui::WorldText* _letter = nullptr;
    engine::ui::Button* _selectButton = nullptr;
    // Where taps land; only a letter that takes them has it, so letters set close together
    // never cover the open one with a shut one.
    engine::physics::Collider2D* _collider = nullptr;
    // The share of the distance left that a letter flies per second.
    float _speed = 4;

    engine::Event<> OnSelected;
    engine::Event<> OnPlaced;

    // Not selectable until the game says so.
    void Setup(SoundName sound, const std::string& letter);
    void Place(engine::Vec3 target);
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    bool IsPlacing() const { return _isPlacing; }
    SoundName Sound() const { return _letterSound; }
    const std::string& Letter() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void MoveTo(engine::Vec3 position);
    void HandleSelected();

    SoundName _letterSound = SoundName::NO_SOUND;
    bool _isPlacing = false;
    engine::Vec3 _targetPosition;
};

}  // namespace tovik
