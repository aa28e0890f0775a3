#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Canvas;

struct Hit {
    GameObject* object = nullptr;
    // False under an opacity group that is not interactable: the hit stops the pointer but
    // nothing may act on it.
    bool interactable = true;
};

// The front-most object of the canvas under a screen point that takes the pointer: one with a
// tap or drag handler, or a graphic that catches the pointer. Objects that are inactive, under
// a group that does not block input, or outside their clipping ancestor are passed over.
std::optional<Hit> HitTest(const Canvas& canvas, Vec2 screen);

}  // namespace engine::ui
