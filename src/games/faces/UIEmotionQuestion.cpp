/*
 * Puts a right and a wrong face on two buttons, asks for the question's sound and reports the
 * first tap as right or wrong. Show starts a round, Update repeats the question while it waits,
 * HandleAnswer ends the waiting and Hide takes the panel away. Taps and repeats count only while
 * _isShown is true and _isAnswered is false.
 */
#include "src/games/faces/UIEmotionQuestion.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/PictureLibrary.h"
#include "src/audio/SoundManager.h"

namespace tovik {

void UIEmotionQuestion::Wire(const Parts& parts) {
    _emotionButton1 = parts.emotionButton1;
    _emotionButton2 = parts.emotionButton2;
    _emotionImage1 = parts.emotionImage1;
    _emotionImage2 = parts.emotionImage2;
    _animator = parts.animator;
    _panel = parts.panel;
    _pictures = parts.pictures;
    CheckWired("UIEmotionQuestion");
}

std::vector<std::string_view> UIEmotionQuestion::MissingReferences() const {
    return Unset({{"_emotionButton1", _emotionButton1},
                  {"_emotionButton2", _emotionButton2},
                  {"_emotionImage1", _emotionImage1},
                  {"_emotionImage2", _emotionImage2},
                  {"_animator", _animator},
                  {"_panel", _panel},
                  {"_pictures", _pictures}});
}

void UIEmotionQuestion::Start() {
    if (_emotionButton1 != nullptr) {
        _emotionButton1->OnClick.Subscribe(*this, [this] { HandleAnswer(1); });
    }
    if (_emotionButton2 != nullptr) {
        _emotionButton2->OnClick.Subscribe(*this, [this] { HandleAnswer(2); });
    }
    SetInteractable(false);
    SetBlocksInput(_isShown);
}

void UIEmotionQuestion::Show(const std::string& correctEmotion, const std::string& wrongEmotion,
                             SoundName question) {
    // The whole state is set anew, so Show can follow an answered question without a Hide between
    // them.
    _timeout = 0;
    _isShown = true;
    _isAnswered = false;
    if (_animator != nullptr) {
        _animator->SetBool("Show", true);
    }
    _answer = engine::Random::Shared().Range(1, 3);
    // With _answer 1 the right face goes on the first image, otherwise on the second; HandleAnswer
    // later compares the tapped button's number with it.
    SetFace(_emotionImage1, _answer == 1 ? correctEmotion : wrongEmotion);
    SetFace(_emotionImage2, _answer == 1 ? wrongEmotion : correctEmotion);
    SetInteractable(true);
    SetBlocksInput(true);
    _question = question;
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(_question, 0, true);
    }
}

void UIEmotionQuestion::Update() {
    if (!_isShown || _isAnswered) {
        return;
    }
    _timeout += GetEngine().Clock().DeltaTime();
    if (_timeout >= TIMEOUT_DELAY) {
        if (SoundManager* sounds = SoundManager::Instance()) {
            sounds->PlaySound(_question, 0, true);
        }
        if (_animator != nullptr) {
            _animator->SetTrigger("Highlight");
        }
        // The next repeat comes a full TIMEOUT_DELAY after this one: 14.99 s plus a frame of 0.02
        // s repeats the question and drops the extra 0.01 s.
        _timeout = 0;
    }
}

void UIEmotionQuestion::HandleAnswer(int answer) {
    // A tap on a face that was already answered, or on a hidden panel, answers nothing.
    if (!_isShown || _isAnswered) {
        return;
    }
    // Set before the event, with nothing after the event, so a subscriber that calls Show from it
    // keeps the new round's state.
    _isAnswered = true;
    SetInteractable(false);
    OnAnswer.Raise(answer == _answer);
}

void UIEmotionQuestion::Hide() {
    _isShown = false;
    SetInteractable(false);
    SetBlocksInput(false);
    if (_animator != nullptr) {
        _animator->SetBool("Show", false);
    }
}

void UIEmotionQuestion::SetFace(engine::ui::Image* image, const std::string& face) {
    if (image != nullptr && _pictures != nullptr) {
        image->SetTexture(_pictures->Picture(face));
    }
}

void UIEmotionQuestion::SetInteractable(bool interactable) {
    for (engine::ui::Button* button : {_emotionButton1, _emotionButton2}) {
        if (button != nullptr) {
            button->SetInteractable(interactable);
        }
    }
}

}  // namespace tovik

namespace tovik {

// Kept apart from the buttons' state: after an answer the faces are off, but the panel goes on
// blocking input until Hide.
void UIEmotionQuestion::SetBlocksInput(bool blocks) {
    if (_panel != nullptr) {
        _panel->SetBlocksInput(blocks);
    }
}

}  // namespace tovik
