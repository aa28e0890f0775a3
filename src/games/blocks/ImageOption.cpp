/*
 * Makes a button with a picture into one answer the child can tap. Setup and SetSprite give it its
 * word and image, and a click is passed on through OnSelected. Whether it may be tapped is kept in
 * the animator's flags, not in fields here.
 */
#include "src/games/blocks/ImageOption.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/SpriteRenderer.h"
#include "src/content/PictureRecords.h"

namespace tovik {

void ImageOption::Wire(const Parts& parts) {
    _button = parts.button;
    _picture = parts.picture;
    _animator = parts.animator;
    _pictures = parts.pictures;
    CheckWired("ImageOption");
}

std::vector<std::string_view> ImageOption::MissingReferences() const {
    return Unset({{"_button", _button},
                  {"_picture", _picture},
                  {"_animator", _animator},
                  {"_pictures", _pictures}});
}

void ImageOption::Awake() {
    if (_button != nullptr) {
        _button->OnClick.Subscribe(*this, [this] { HandleOptionClicked(); });
    }
}

void ImageOption::Setup(std::shared_ptr<const ImageSoundData> parameters) {
    _parameters = std::move(parameters);
}

void ImageOption::SetSprite(const std::string& sprite) {
    if (_picture != nullptr && _pictures != nullptr) {
        _picture->SetTexture(_pictures->Picture(sprite));
    }
}

// Gives NO_SOUND until Setup has supplied a record.
SoundName ImageOption::Sound() const {
    return _parameters != nullptr ? _parameters->Sound() : SoundName::NO_SOUND;
}

bool ImageOption::IsReady() const {
    return _animator != nullptr && _animator->GetBool("IsReady");
}

void ImageOption::Show() {
    if (_animator != nullptr) {
        _animator->SetBool("Show", true);
        _animator->SetBool("IsReady", true);
    }
}

// IsReady is left as it was, which is why a click also checks Show.
void ImageOption::Hide() {
    if (_animator != nullptr) {
        _animator->SetBool("Show", false);
    }
}

void ImageOption::HandleSuccess() {
    if (_animator != nullptr) {
        _animator->SetTrigger("Success");
        // Stops further clicks on the right answer until Show sets the flag again.
        _animator->SetBool("IsReady", false);
    }
}

void ImageOption::HandleFailure() {
    if (_animator != nullptr) {
        _animator->SetTrigger("Failure");
    }
}

void ImageOption::HandleHint() {
    if (_animator != nullptr) {
        _animator->SetTrigger("Hint");
    }
}

void ImageOption::HandleOptionClicked() {
    // IsReady is false without an animator, so testing it first guards the call that follows.
    if (IsReady() && _animator->GetBool("Show")) {
        OnSelected.Raise(*this);
    }
}

}  // namespace tovik
