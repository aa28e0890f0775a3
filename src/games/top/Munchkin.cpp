/*
 * Plays a creature's sound together with its talk animation, either on request through Talk or as
 * the answer to a tap. A tap shuts the button and raises OnTapped at once, but OnMunchkinSelected
 * follows only when the talking is over. Setup has to come first, as it stores both the sound and
 * the verdict that event carries.
 */
#include "src/games/top/Munchkin.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "src/audio/SoundManager.h"

namespace tovik {

void Munchkin::Wire(const Parts& parts) {
    _selectButton = parts.selectButton;
    _animator = parts.animator;
    CheckWired("Munchkin");
}

std::vector<std::string_view> Munchkin::MissingReferences() const {
    return Unset({{"_selectButton", _selectButton}, {"_animator", _animator}});
}

void Munchkin::Awake() {
    if (_selectButton != nullptr) {
        _selectButton->SetInteractable(false);
        _selectButton->OnClick.Subscribe(*this, [this] { HandleSelected(); });
    }
}

void Munchkin::Setup(SoundName sound, bool isCorrect) {
    _munchkinSound = sound;
    _isCorrect = isCorrect;
    SetInteractable(false);
}

void Munchkin::SetInteractable(bool interactable) {
    if (_selectButton != nullptr) {
        _selectButton->SetInteractable(interactable);
    }
}

bool Munchkin::IsInteractable() const {
    return _selectButton != nullptr && _selectButton->Interactable();
}

void Munchkin::Talk(float delay) {
    StartRoutine(TalkAnimation(delay));
}

engine::Routine Munchkin::TalkAnimation(float delay) {
    co_await engine::WaitSeconds(delay);
    SoundManager* sounds = SoundManager::Instance();
    float length = 0;
    if (sounds != nullptr) {
        sounds->PlaySound(_munchkinSound);
        length = sounds->GetClipLength(_munchkinSound);
    }
    if (_animator != nullptr) {
        _animator->SetBool("Talk", true);
    }
    // Keeps the animation on a little past the clip: a 0.8 s sound gives 1.3 s of talking. Without
    // a sound manager the length is 0 and only the pause remains.
    co_await engine::WaitSeconds(length + kTalkPause);
    if (_animator != nullptr) {
        _animator->SetBool("Talk", false);
    }
}

void Munchkin::HandleSelected() {
    SetInteractable(false);
    OnTapped.Raise(*this);
    StartRoutine(Answer());
}

engine::Routine Munchkin::Answer() {
    // Waits for the whole talk, so listeners get the verdict with the "Talk" flag already off.
    co_await TalkAnimation(0);
    OnMunchkinSelected.Raise(_isCorrect);
}

}  // namespace tovik
