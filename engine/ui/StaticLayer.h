#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Marks a subtree of world graphics that seldom changes, such as a scene's sky: the world is
// drawn with the subtree's graphics together, where its first one comes in sorting order, as
// one layer the renderer may keep as a picture until they change (Renderer::DrawLayer). The
// graphics should start with an opaque fill of all the layer shows and share no sorting
// order range with graphics outside it, which are drawn over or under the layer as a whole.
class StaticLayer : public Component {};

}  // namespace engine::ui
