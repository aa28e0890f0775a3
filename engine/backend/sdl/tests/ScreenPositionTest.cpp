/*
 * Checks the conversion of mouse points and finger fractions to screen pixels, where y is flipped
 * to count up from the bottom.
 */
#include "engine/backend/sdl/ScreenPosition.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// A high-density window: 100x50 points over 200x100 pixels.
constexpr Vec2 kWindow{100, 50};
constexpr Vec2 kDrawable{200, 100};

// Point (25, 10) doubles to (50, 20), and 100 - 20 gives y = 80.
TEST(ScreenPositionTest, MousePointsBecomePixelsCountedUpFromTheBottom) {
    const struct {
        Vec2 point, screen;
    } cases[] = {
        {{0, 0}, {0, 100}},
        {{100, 50}, {200, 0}},
        {{25, 10}, {50, 80}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MouseToScreen(c.point, kWindow, kDrawable), c.screen)
            << "point " << c.point.x << ", " << c.point.y;
    }
}

// Scaling divides by the window's size, so a zero size needs an answer of its own.
TEST(ScreenPositionTest, AWindowWithNoAreaPutsTheMouseAtTheOrigin) {
    EXPECT_EQ(MouseToScreen({10, 10}, {0, 0}, kDrawable), (Vec2{0, 0}));
}

TEST(ScreenPositionTest, FingerFractionsScaleToTheDrawable) {
    EXPECT_EQ(FingerToScreen({0.25f, 0.25f}, kDrawable), (Vec2{50, 75}));
}

}  // namespace
}  // namespace engine::sdl
