#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/core/Wiring.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class SpriteRenderer;
}

namespace tovik {

// The gumball the machine rolls out when the coin goes in: to the fish when the balance is
// level, short of it when the answer side was lighter, past it when heavier.
class UITeeterGumball : public engine::Component, public Wired {
public:
    struct Parts {
        engine::ui::SpriteRenderer* image;
        engine::anim::Animator* animator;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::ui::SpriteRenderer* _image = nullptr;
    engine::anim::Animator* _animator = nullptr;
    std::vector<engine::Colour> _possibleSprites;

    void Roll(int score);
};

}  // namespace tovik
