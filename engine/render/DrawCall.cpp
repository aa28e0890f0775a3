/*
 * Compares two lists of draw calls in order, so differing lengths are unequal; bounds is left out
 * because it follows from the vertices.
 */
#include "engine/render/DrawCall.h"

#include <algorithm>

#include "engine/render/SameBytes.h"

namespace engine::render {

bool SameDrawCalls(std::span<const DrawCall> a, std::span<const DrawCall> b) {
    return std::ranges::equal(a, b, [](const DrawCall& x, const DrawCall& y) {
        return x.texture == y.texture && x.clip == y.clip && SameBytes(x.vertices, y.vertices) &&
               SameBytes(x.indices, y.indices);
    });
}

}  // namespace engine::render
