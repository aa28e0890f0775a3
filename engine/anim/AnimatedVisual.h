#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine::anim {

// What an animator can change on an object besides its transform. Images and sprites implement
// it; an object without one simply ignores colour, opacity and sprite tracks.
class AnimatedVisual {
public:
    virtual ~AnimatedVisual() = default;
    virtual void SetAnimatedColour(Colour colour) = 0;
    virtual void SetAnimatedOpacity(float opacity) = 0;
    virtual void SetAnimatedSprite(const std::string& sprite) = 0;
};

}  // namespace engine::anim
