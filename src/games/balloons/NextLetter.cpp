/*
 * Drives the letter panel from the controller's events. Awake subscribes; a new letter is then
 * stored and the "Next" animation triggered, but the label changes only when that animation raises
 * its event. The first letter of a round arrives before HandleStart shows the panel.
 */
#include "src/games/balloons/NextLetter.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "src/games/balloons/GameManagerBalloons.h"

namespace tovik {

void NextLetter::Wire(const Parts& parts) {
    _label = parts.label;
    _animator = parts.animator;
    CheckWired("NextLetter");
}

std::vector<std::string_view> NextLetter::MissingReferences() const {
    return Unset({{"_label", _label}, {"_animator", _animator}});
}

void NextLetter::Awake() {
    if (_label != nullptr) {
        _label->SetPlainText("");
    }
    if (_animator != nullptr) {
        _animator->OnAnimationEvent.Subscribe(*this, [this](std::string_view name) {
            if (name == "ShowNextLetter") {
                ShowNextLetter();
            }
        });
    }
    // The controller must already exist here, as the lookup is not repeated; without one the panel
    // stays blank.
    auto* game = dynamic_cast<GameManagerBalloons*>(GameManagerBase::Instance());
    if (game == nullptr) {
        return;
    }
    // Tied to this panel's life: they end with it, whether or not the controller is still there.
    game->OnStart.Subscribe(*this, [this] { HandleStart(); });
    game->OnNextLetter.Subscribe(*this,
                                 [this](const std::string& letter) { HandleNextLetter(letter); });
    game->OnFinish.Subscribe(*this, [this] { HandleFinish(); });
    game->OnTimeout.Subscribe(*this, [this] { HandleTimeout(); });
}

void NextLetter::HandleStart() {
    if (_animator != nullptr) {
        _animator->SetBool("Show", true);
    }
}

void NextLetter::HandleNextLetter(const std::string& letter) {
    // Kept as a copy because the label is written later, when the animation asks for it.
    _letter = letter;
    if (_animator != nullptr) {
        _animator->SetTrigger("Next");
    }
}

void NextLetter::HandleTimeout() {
    if (_animator != nullptr) {
        _animator->SetTrigger("Timeout");
    }
}

void NextLetter::HandleFinish() {
    if (_animator != nullptr) {
        // Drops a reminder still waiting to play, so it cannot fire once the panel is hidden or in
        // the next round.
        _animator->ResetTrigger("Timeout");
        _animator->SetBool("Show", false);
    }
    // Emptied along with the label, so a late "ShowNextLetter" event writes blank text, not the
    // old letter.
    _letter.clear();
    if (_label != nullptr) {
        _label->SetPlainText("");
    }
}

void NextLetter::ShowNextLetter() {
    if (_label != nullptr) {
        _label->SetPlainText(_letter);
    }
}

}  // namespace tovik
