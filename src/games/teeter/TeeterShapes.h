#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Fill.h"

namespace engine::ui {
class SpriteRenderer;
}

namespace tovik::teeter {

// What the Teeter scene is drawn with, in world units: a flat shape or a picture on a child
// of `parent`, drawn in `order`.
struct Look {
    engine::Vec2 at;
    engine::Vec2 size;
    engine::Colour colour{1, 1, 1, 1};
    engine::ui::ImageShape shape = engine::ui::ImageShape::RoundedRectangle;
    int order = 0;
    float cornerRadius = 0;
};
engine::ui::SpriteRenderer& Draw(engine::GameObject& parent, std::string name, const Look& look);

// A kinematic trigger body of `size`, so that drags reach the object and areas notice it.
void MakeTouchable(engine::GameObject& object, engine::Vec2 size);
// A static trigger area tagged `tag`.
engine::GameObject& Area(engine::GameObject& parent, std::string tag, engine::Vec2 at,
                         engine::Vec2 size);

}  // namespace tovik::teeter
