/*
 * Converts float colours to bytes and allocates an image's pixels, all set to the fill.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

std::uint8_t ToByte(float channel) {
    // Clamped before scaling; 0.5 gives 127.5, rounded to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Rgba8 ToRgba8(Colour colour) {
    return {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)};
}

Image::Image(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {
    // With either side 0 there are no pixels, so 5 by 0 becomes 0 by 0.
    if (pixels_.empty()) {
        width_ = height_ = 0;
    }
}

}  // namespace engine::render
