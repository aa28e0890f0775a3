#pragma once

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine::ui {

// A component whose object's children are drawn, and hit, only inside a rectangle.
class ChildClip : public Component {
public:
    // In canvas units.
    virtual render::Rect ClipRect() const = 0;
};

}  // namespace engine::ui
