#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/core/Wiring.h"
#include "src/enums/SoundName.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
class PictureLibrary;
class SpriteRenderer;
}  // namespace engine::ui

namespace tovik {

class ImageSoundData;

// A picture the child can tap as an answer. It carries the word it shows; its animations
// show it, hide it, and answer a right tap, a wrong one and a hint. From Show until a right
// answer it is ready, and only a ready option reports taps: a hidden one or one already
// answered right cannot be chosen.
class ImageOption : public engine::Component, public Wired {
public:
    struct Parts {
        engine::ui::Button* button;
        engine::ui::SpriteRenderer* picture;
        engine::anim::Animator* animator;
        engine::ui::PictureLibrary* pictures;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::ui::Button* _button = nullptr;
    engine::ui::SpriteRenderer* _picture = nullptr;
    engine::anim::Animator* _animator = nullptr;
    engine::ui::PictureLibrary* _pictures = nullptr;

    engine::Event<ImageOption&> OnSelected;

    void Setup(std::shared_ptr<const ImageSoundData> parameters);
    void SetSprite(const std::string& sprite);
    const std::shared_ptr<const ImageSoundData>& GetParameters() const { return _parameters; }
    // The word shown; NO_SOUND before Setup.
    SoundName Sound() const;
    bool IsReady() const;

    void Show();
    void Hide();
    void HandleSuccess();
    void HandleFailure();
    void HandleHint();

protected:
    void Awake() override;

private:
    void HandleOptionClicked();

    std::shared_ptr<const ImageSoundData> _parameters;
};

}  // namespace tovik
