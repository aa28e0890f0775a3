#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Fades, freezes or hides from the pointer an object and everything under it. Opacities of
// nested groups multiply. A group that is not interactable still stops the pointer (a greyed
// panel swallows taps rather than passing them to what lies behind); one that does not block
// input lets them fall through to whatever is behind.
class OpacityGroup : public Component {
public:
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = opacity; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksInput() const { return blocksInput_; }
    void SetBlocksInput(bool blocks) { blocksInput_ = blocks; }

private:
    float opacity_ = 1;
    bool interactable_ = true;
    bool blocksInput_ = true;
};

}  // namespace engine::ui
