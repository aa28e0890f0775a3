/*
 * Runs FitWindow over a table of displays, shapes and borders, with no window or SDL call
 * involved. Each result is compared exactly and its frame is then checked against the edges of the
 * usable area.
 */
#include "engine/backend/sdl/WindowFit.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// In the framed case the room is 1276x744. 744 * 9 / 16 = 418.5 rounds to 419, and the frame is
// 423 wide, so x = 857 / 2 + 2 = 430 in whole numbers. On the second display 607.5 rounds to 608.
TEST(WindowFitTest, TheLargestWindowOfTheShapeFitsTheUsableAreaFrameAndAllCentred) {
    const struct {
        const char* what;
        WindowPlace usable;
        float aspect;
        WindowBorders borders;
        WindowPlace expected;
    } cases[] = {
        {"portrait on a short screen: as tall as it can be",
         {0, 0, 1280, 800},
         9.0f / 16,
         {},
         {415, 0, 450, 800}},
        {"the frame and a top panel take their share",
         {0, 30, 1280, 770},
         9.0f / 16,
         {24, 2, 2, 2},
         {430, 54, 419, 744}},
        {"landscape on a short screen: as wide as it can be",
         {0, 0, 1280, 800},
         16.0f / 9,
         {},
         {0, 40, 1280, 720}},
        {"portrait on a tall screen", {0, 0, 1080, 1920}, 9.0f / 16, {}, {0, 0, 1080, 1920}},
        {"on a second display to the right",
         {1920, 0, 1920, 1080},
         9.0f / 16,
         {},
         {1920 + 656, 0, 608, 1080}},
    };
    for (const auto& c : cases) {
        const WindowPlace place = FitWindow(c.usable, c.aspect, c.borders);
        EXPECT_EQ(place, c.expected) << c.what << ": " << place.x << "," << place.y << " "
                                     << place.width << "x" << place.height;
        // The frame stays inside the usable area.
        EXPECT_GE(place.x - c.borders.left, c.usable.x) << c.what;
        EXPECT_GE(place.y - c.borders.top, c.usable.y) << c.what;
        EXPECT_LE(place.x + place.width + c.borders.right, c.usable.x + c.usable.width) << c.what;
        // In the framed case the bottom edge is exact: 54 + 744 + 2 = 800 = 30 + 770.
        EXPECT_LE(place.y + place.height + c.borders.bottom, c.usable.y + c.usable.height)
            << c.what;
    }
}

}  // namespace
}  // namespace engine::sdl
