#pragma once

#include "engine/core/Math.h"

namespace engine::render {

// One corner of a triangle. The position is in screen pixels, y up. The colour has straight
// (not premultiplied) alpha and multiplies the texture's colour. Texture coordinates run from
// (0, 0) at the image's top-left corner to (1, 1) at its bottom-right, the order its rows are
// stored in, so a picture drawn into a y-up rectangle with the top-left at v = 0 is upright.
struct Vertex {
    Vec2 position;
    Colour colour;
    Vec2 uv;
};

}  // namespace engine::render
