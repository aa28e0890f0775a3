#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>

#include "engine/render/SdlRenderer.h"

namespace engine::render {

inline void PrintTo(Rgba8 pixel, std::ostream* out) {
    *out << "rgba(" << int{pixel.r} << ", " << int{pixel.g} << ", " << int{pixel.b} << ", "
         << int{pixel.a} << ")";
}

namespace testing {

inline constexpr Colour kBlack{0, 0, 0, 1};
inline constexpr Colour kRed{1, 0, 0, 1};
inline constexpr Colour kGreen{0, 1, 0, 1};
inline constexpr Colour kBlue{0, 0, 1, 1};
inline constexpr Colour kWhite{1, 1, 1, 1};

// The pixel at screen position (x, y), y counted up from the bottom as the renderer does.
inline Rgba8 ScreenPixel(const Image& image, int x, int y) {
    return image.At(x, image.Height() - 1 - y);
}

// Rounding and SDL's blending may each be a step or two off the exact value.
inline ::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected, int tolerance = 3) {
    const auto close = [&](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(actual) << " is not within " << tolerance << " of "
           << ::testing::PrintToString(expected);
}

// One frame drawn by the software renderer on a black background, read back.
inline Image DrawFrame(const std::function<void(Renderer&)>& draw, int width = 100,
                       int height = 100) {
    const auto renderer = SdlRenderer::Offscreen(width, height);
    EXPECT_TRUE(renderer);
    if (!renderer) {
        return {};
    }
    renderer->BeginFrame(kBlack);
    draw(*renderer);
    renderer->EndFrame();
    return renderer->ReadPixels();
}

}  // namespace testing
}  // namespace engine::render
