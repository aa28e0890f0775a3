#pragma once

#include <cstdint>
#include <vector>

namespace engine::text {

// Four bytes per pixel in the order R, G, B, A with straight (not premultiplied) alpha; rows
// from the top, no padding between them — ready for a renderer to upload as a texture.
struct RgbaBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool Empty() const { return width == 0 || height == 0; }
};

}  // namespace engine::text
