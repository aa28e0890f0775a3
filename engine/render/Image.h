#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

// One pixel, eight bits a channel, in this byte order in memory.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    friend bool operator==(Rgba8, Rgba8) = default;
};
static_assert(sizeof(Rgba8) == 4, "pixels are handed to SDL as packed bytes");

// Rounds each channel to the nearest of 256 steps; channels outside [0, 1] are clamped.
Rgba8 ToRgba8(Colour colour);

// An RGBA bitmap with straight (not premultiplied) alpha, as PNG files store it and as SDL's
// blending expects it. Rows run from the top of the picture down, also as in PNG files, so
// screen row y (counted up from the bottom) is image row Height() - 1 - y.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return pixels_.empty(); }

    // x from the left, row from the top; both must lie inside the image.
    Rgba8 At(int x, int row) const { return pixels_[Index(x, row)]; }
    void Set(int x, int row, Rgba8 pixel) { pixels_[Index(x, row)] = pixel; }

    // Row after row without padding: Width() pixels each.
    std::span<const Rgba8> Pixels() const { return pixels_; }
    std::span<Rgba8> Pixels() { return pixels_; }

private:
    std::size_t Index(int x, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0, height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace engine::render
