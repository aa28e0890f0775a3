#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Fill.h"
#include "engine/ui/SpriteRenderer.h"

namespace tovik {

// A drawn shape in a game's world: a child of `parent` at `at`, `size` world units, in
// `colour`, drawn in `order` among the world's sprites.
engine::ui::SpriteRenderer& Sprite(engine::GameObject& parent, std::string name, engine::Vec2 at,
                                   engine::Vec2 size, engine::Colour colour,
                                   engine::ui::ImageShape shape, int order);

}  // namespace tovik
