#pragma once

#include <string>

#include "engine/anim/AnimatedVisual.h"
#include "engine/core/Math.h"
#include "engine/ui/OpacityGroup.h"

namespace tovik {

// An opacity group that an animator's opacity tracks fade, so that one track on a panel's root
// fades everything under it. A group has neither colour nor picture: those tracks pass it by.
class AnimatedOpacityGroup : public engine::ui::OpacityGroup, public engine::anim::AnimatedVisual {
public:
    void SetAnimatedColour(engine::Colour) override {}
    void SetAnimatedOpacity(float opacity) override { SetOpacity(opacity); }
    void SetAnimatedSprite(const std::string&) override {}
};

}  // namespace tovik
