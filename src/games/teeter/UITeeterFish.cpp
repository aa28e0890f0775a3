#include "src/games/teeter/UITeeterFish.h"

#include "engine/anim/Animator.h"
#include "src/audio/SoundManager.h"

namespace tovik {

void UITeeterFish::Wire(Parts parts) {
    _animator = parts.animator;
    CheckWired("UITeeterFish");
}

std::vector<std::string_view> UITeeterFish::MissingReferences() const {
    return Unset({{"_animator", _animator}});
}

namespace {

void Play(SoundName sound) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(sound);
    }
}

}  // namespace

void UITeeterFish::Awake() {
    if (_animator != nullptr) {
        _animator->OnAnimationEvent.Subscribe(
            *this, [this](std::string_view name) { HandleAnimationEvent(name); });
    }
}

void UITeeterFish::HandleAnimationEvent(std::string_view name) {
    if (name == "OnJumpComplete") {
        OnJumpComplete();
    } else if (name == "Splash") {
        Splash();
    } else if (name == "CatchGum") {
        CatchGum();
    }
}

void UITeeterFish::Jump(int score) {
    if (_animator != nullptr) {
        _animator->SetInteger("Score", score);
        // "Score" alone cannot start a jump for a level balance, which leaves it at its resting
        // 0, so the jump has a trigger of its own.
        _animator->SetTrigger("Jump");
    }
}

void UITeeterFish::OnJumpComplete() {
    if (_animator != nullptr) {
        _animator->SetInteger("Score", 0);
    }
}

void UITeeterFish::Splash() {
    Play(SoundName::SFX_TEETER_FISH_SPLASH);
}

void UITeeterFish::CatchGum() {
    Play(SoundName::SFX_TEETER_FISH_CATCH);
}

}  // namespace tovik
