#include "engine/ui/OrthographicCamera.h"

#include <gtest/gtest.h>

#include "engine/ui/tests/UiTestSupport.h"

namespace engine::ui {
namespace {

// A 200 x 400 pixel output showing 10 world units of height: 40 pixels a unit.
class OrthographicCameraTest : public testing::UiTest {
protected:
    OrthographicCameraTest() {
        camera_.SetOrthographicSize(5);
        camera_.SetOutputSize({200, 400});
        camera_.GetTransform().SetPosition({3, -2, -10});
    }

    OrthographicCamera& camera_ = scene_.CreateObject("Camera").AddComponent<OrthographicCamera>();
};

TEST_F(OrthographicCameraTest, WorldAndScreenRoundTrip) {
    const std::pair<Vec2, Vec2> cases[] = {
        {{3, -2}, {100, 200}},    // the camera's position is the middle of the screen
        {{0.5f, -7}, {0, 0}},     // bottom-left corner
        {{5.5f, 3}, {200, 400}},  // top-right corner
        {{4, -1}, {140, 240}},    // y points up in both spaces
    };
    for (const auto& [world, screen] : cases) {
        const Vec2 onScreen = camera_.WorldToScreen(world);
        EXPECT_FLOAT_EQ(onScreen.x, screen.x) << world.x << "," << world.y;
        EXPECT_FLOAT_EQ(onScreen.y, screen.y) << world.x << "," << world.y;
        const Vec2 back = camera_.ScreenToWorld(screen);
        EXPECT_FLOAT_EQ(back.x, world.x) << screen.x << "," << screen.y;
        EXPECT_FLOAT_EQ(back.y, world.y) << screen.x << "," << screen.y;
    }
}

TEST_F(OrthographicCameraTest, CanvasAndWorldMeetThroughTheScreen) {
    canvas_.SetOutputSize({200, 400});  // a fifth of the reference size: 5 canvas units a pixel
    const Vec2 canvas = camera_.WorldToCanvas({4, -1}, canvas_);
    EXPECT_FLOAT_EQ(canvas.x, 700);
    EXPECT_FLOAT_EQ(canvas.y, 1200);
    const Vec2 world = camera_.CanvasToWorld(canvas, canvas_);
    EXPECT_FLOAT_EQ(world.x, 4);
    EXPECT_FLOAT_EQ(world.y, -1);
}

TEST_F(OrthographicCameraTest, MainIsTheFirstEnabledCameraOnAnActiveObject) {
    EXPECT_EQ(OrthographicCamera::Main(), &camera_);
    auto& second = scene_.CreateObject("Second").AddComponent<OrthographicCamera>();
    camera_.SetEnabled(false);
    EXPECT_EQ(OrthographicCamera::Main(), &second);
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(OrthographicCamera::Main(), nullptr);
}

}  // namespace
}  // namespace engine::ui
