#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/core/Wiring.h"

namespace engine::ui {
class Button;
class SpriteRenderer;
}  // namespace engine::ui

namespace tovik {

// Greys a button's picture while it may not be pressed, so a child sees when it will answer.
class ButtonTint : public engine::Component, public Wired {
public:
    static constexpr engine::Colour kHeldColour{0.66f, 0.7f, 0.76f, 1};

    struct Parts {
        engine::ui::Button* button;
        engine::ui::SpriteRenderer* image;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::ui::Button* _button = nullptr;
    engine::ui::SpriteRenderer* _image = nullptr;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Colour pressable_;
};

}  // namespace tovik
