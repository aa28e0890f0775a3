/*
 * Checks a screen object that keeps an orientation and four auto-rotation flags, announces changes
 * of orientation and makes itself the current screen. Only one may live at a time, so tests that
 * need one build it locally, and its destruction makes room for the next. The size calculation is
 * a free function and needs no screen.
 */
#include "engine/services/Screen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine::services {
namespace {

TEST(ScreenTest, OnlyARealOrientationChangeIsAnnounced) {
    Screen screen;
    std::vector<ScreenOrientation> announced;
    screen.OnOrientationChanged.Subscribe(
        [&](ScreenOrientation orientation) { announced.push_back(orientation); });
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::Portrait);

    // Four calls give two announcements: the first repeats the starting Portrait and the third
    // repeats LandscapeLeft. AutoRotation is stored and announced as a value of its own, not
    // turned into a direction.
    screen.SetOrientation(ScreenOrientation::Portrait);
    screen.SetOrientation(ScreenOrientation::LandscapeLeft);
    screen.SetOrientation(ScreenOrientation::LandscapeLeft);
    screen.SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::AutoRotation);
    EXPECT_EQ(announced,
              (std::vector{ScreenOrientation::LandscapeLeft, ScreenOrientation::AutoRotation}));
}

TEST(ScreenTest, EachAutoRotationPermissionIsItsOwn) {
    Screen screen;
    EXPECT_TRUE(screen.AutorotateToPortrait());
    EXPECT_TRUE(screen.AutorotateToPortraitUpsideDown());
    EXPECT_TRUE(screen.AutorotateToLandscapeLeft());
    EXPECT_TRUE(screen.AutorotateToLandscapeRight());
    // One flag of each pair is switched off, so a setter that wrote to another's flag would show
    // in the four reads below.
    screen.SetAutorotateToPortraitUpsideDown(false);
    screen.SetAutorotateToLandscapeRight(false);
    EXPECT_TRUE(screen.AutorotateToPortrait());
    EXPECT_FALSE(screen.AutorotateToPortraitUpsideDown());
    EXPECT_TRUE(screen.AutorotateToLandscapeLeft());
    EXPECT_FALSE(screen.AutorotateToLandscapeRight());
}

TEST(ScreenTest, LandscapeSwapsThePortraitSize) {
    const Vec2 portrait{720, 1280};
    // Only the two landscape values swap the sides; Unknown and AutoRotation name no direction and
    // keep the portrait size.
    const struct {
        ScreenOrientation orientation;
        Vec2 size;
    } cases[] = {
        {ScreenOrientation::Portrait, {720, 1280}},
        {ScreenOrientation::PortraitUpsideDown, {720, 1280}},
        {ScreenOrientation::LandscapeLeft, {1280, 720}},
        {ScreenOrientation::LandscapeRight, {1280, 720}},
        {ScreenOrientation::Unknown, {720, 1280}},
        {ScreenOrientation::AutoRotation, {720, 1280}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SizeFor(c.orientation, portrait), c.size) << static_cast<int>(c.orientation);
    }
}

TEST(ScreenTest, OneScreenAtATimeIsCurrentWhileItLives) {
    // Holds only if no screen from elsewhere in the process is still alive.
    EXPECT_EQ(Screen::Current(), nullptr);
    {
        Screen screen;
        EXPECT_EQ(Screen::Current(), &screen);
        // No destructor runs for an object whose constructor throws, so the second screen has to
        // be refused without the current one being replaced.
        EXPECT_THROW(Screen{}, std::logic_error);
        EXPECT_EQ(Screen::Current(), &screen) << "a refused second one takes nothing away";
    }
    EXPECT_EQ(Screen::Current(), nullptr);
}

}  // namespace
}  // namespace engine::services
