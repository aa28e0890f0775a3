#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "src/core/Wiring.h"
#include "src/enums/SoundName.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
}

namespace tovik {

// A little creature that says a letter sound. Picked, it says its sound once more before it
// tells the game whether it was the right one.
class Munchkin : public engine::Component, public Wired {
public:
    static constexpr float kTalkPause = 0.5f;

    struct Parts {
        engine::ui::Button* selectButton;
        engine::anim::Animator* animator;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::ui::Button* _selectButton = nullptr;
    engine::anim::Animator* _animator = nullptr;

    // At the tap itself, before the creature talks: the game shuts every creature at once, so
    // a second creature tapped while the first still talks is no second pick.
    engine::Event<Munchkin&> OnTapped;
    engine::Event<bool> OnMunchkinSelected;

    // Not selectable until the game says so.
    void Setup(SoundName sound, bool isCorrect);
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    // The talk animation after `delay` seconds.
    void Talk(float delay);
    SoundName Sound() const { return _munchkinSound; }
    bool IsCorrect() const { return _isCorrect; }

protected:
    void Awake() override;

private:
    engine::Routine TalkAnimation(float delay);
    engine::Routine Answer();
    void HandleSelected();

    SoundName _munchkinSound = SoundName::NO_SOUND;
    bool _isCorrect = false;
};

}  // namespace tovik
