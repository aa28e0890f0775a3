#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "src/core/Wiring.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Text;
}

namespace tovik {

// The panel that shows the letter to find. Its own animation decides the moment a new letter
// appears, by raising the animation event "ShowNextLetter".
class NextLetter : public engine::Component, public Wired {
public:
    engine::ui::Text* _label = nullptr;
    engine::anim::Animator* _animator = nullptr;

    struct Parts {
        engine::ui::Text* label;
        engine::anim::Animator* animator;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    void HandleStart();
    void HandleNextLetter(const std::string& letter);
    void HandleFinish();
    void HandleTimeout();
    void ShowNextLetter();

protected:
    // Listens from the moment it exists, so that it hears the first round's letter: the
    // controller, made before it, begins its first round as soon as it starts.
    void Awake() override;

private:
    std::string _letter;
};

}  // namespace tovik
