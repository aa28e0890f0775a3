#pragma once

#include <string>
#include <string_view>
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
class Image;
class OpacityGroup;
class PictureLibrary;
}  // namespace engine::ui

namespace tovik {

// Two faces and a spoken question: which face shows the feeling? The right face goes on either
// side by chance. The first tap answers, and both faces stop taking taps until the next
// question; without an answer the question is asked again every TIMEOUT_DELAY seconds.
class UIEmotionQuestion : public engine::Component, public Wired {
public:
    static constexpr float TIMEOUT_DELAY = 15.0f;

    struct Parts {
        engine::ui::Button* emotionButton1;
        engine::ui::Button* emotionButton2;
        engine::ui::Image* emotionImage1;
        engine::ui::Image* emotionImage2;
        engine::anim::Animator* animator;
        engine::ui::OpacityGroup* panel;
        engine::ui::PictureLibrary* pictures;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::ui::Button* _emotionButton1 = nullptr;
    engine::ui::Button* _emotionButton2 = nullptr;
    engine::ui::Image* _emotionImage1 = nullptr;
    engine::ui::Image* _emotionImage2 = nullptr;
    engine::anim::Animator* _animator = nullptr;
    // Takes taps only while shown, so a hidden panel never stands in the way of the book.
    engine::ui::OpacityGroup* _panel = nullptr;
    engine::ui::PictureLibrary* _pictures = nullptr;

    // True for the right face.
    engine::Event<bool> OnAnswer;

    void Show(const std::string& correctEmotion, const std::string& wrongEmotion,
              SoundName question);
    void Hide();
    void HandleAnswer(int answer);

    int Answer() const { return _answer; }
    bool IsShown() const { return _isShown; }
    bool IsAnswered() const { return _isAnswered; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetFace(engine::ui::Image* image, const std::string& face);
    void SetInteractable(bool interactable);
    void SetBlocksInput(bool blocks);

    int _answer = 1;
    SoundName _question = SoundName::NO_SOUND;
    float _timeout = 0;
    bool _isShown = false;
    bool _isAnswered = false;
};

}  // namespace tovik
