/*
 * Feeds an input system by hand and checks the gestures it lists, with a drag threshold of 10
 * instead of the default 12. Gestures are read before the engine is stepped, because the end of a
 * frame empties them.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

namespace engine::input {
namespace {

using Kind = PointerGesture::Kind;

class InputSystemTest : public ::testing::Test {
protected:
    std::vector<Kind> Kinds() const {
        std::vector<Kind> kinds;
        for (const auto& gesture : input_.Gestures()) {
            kinds.push_back(gesture.kind);
        }
        return kinds;
    }

    // engine_ must come before input_, which subscribes to it when built and unsubscribes when
    // destroyed.
    Engine engine_;
    InputSystem input_{engine_, 10.0f};
};

TEST_F(InputSystemTest, APressReleasedNearWhereItBeganIsATap) {
    input_.PointerDown(PointerButton::Primary, {100, 200});
    input_.PointerMoved({105, 204});
    // The pointer ends 6 across and 5 up from the start, about 7.8 away, which is under 10.
    input_.PointerUp(PointerButton::Primary, {106, 205});
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Press, Kind::Release, Kind::Tap}));
    EXPECT_EQ(input_.Gestures().back().position, (Vec2{106, 205}));
    EXPECT_FALSE(input_.IsPressed(PointerButton::Primary));
}

TEST_F(InputSystemTest, MovingFarEnoughWhilePressedIsADragWithItsDeltas) {
    input_.PointerDown(PointerButton::Primary, {0, 0});
    input_.PointerMoved({4, 0});
    // 4 is short of the threshold, 12 is past it: this one call adds DragBegin and the first Drag,
    // whose delta 12 - 4 = 8 starts from the previous move.
    input_.PointerMoved({12, 0});
    input_.PointerMoved({20, 5});
    // Released where the last move ended, so no further Drag is added.
    input_.PointerUp(PointerButton::Primary, {20, 5});
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Press, Kind::DragBegin, Kind::Drag, Kind::Drag,
                                          Kind::Release, Kind::DragEnd}));
    const auto& gestures = input_.Gestures();
    EXPECT_EQ(gestures[1].position, (Vec2{0, 0})) << "a drag begins where the press began";
    EXPECT_EQ(gestures[2].delta, (Vec2{8, 0}));
    EXPECT_EQ(gestures[3].delta, (Vec2{8, 5}));
}

TEST_F(InputSystemTest, AFramesGesturesBackPressAndTextLastUntilTheFrameEnds) {
    input_.PointerDown(PointerButton::Secondary, {1, 1});
    input_.BackKeyPressed();
    input_.TextTyped("Ñ");
    input_.TextTyped("a");
    EXPECT_EQ(input_.TypedText(), "Ña");
    EXPECT_TRUE(input_.ConsumeBack());
    EXPECT_FALSE(input_.ConsumeBack()) << "one back press, one consumer";
    engine_.Step(1.0f / 60.0f);
    EXPECT_TRUE(input_.Gestures().empty());
    EXPECT_TRUE(input_.TypedText().empty());
    EXPECT_TRUE(input_.IsPressed(PointerButton::Secondary)) << "the button is still held";
    // Nothing consumes this press before the step, so the frame end has to drop it.
    input_.BackKeyPressed();
    engine_.Step(1.0f / 60.0f);
    EXPECT_FALSE(input_.ConsumeBack()) << "an unconsumed press does not carry over";
}

TEST_F(InputSystemTest, TheOrientationIsKeptUntilItChanges) {
    EXPECT_EQ(input_.Orientation(), DeviceOrientation::Unknown);
    input_.OrientationChanged(DeviceOrientation::LandscapeLeft);
    engine_.Step(1.0f / 60.0f);
    EXPECT_EQ(input_.Orientation(), DeviceOrientation::LandscapeLeft);
}

}  // namespace
}  // namespace engine::input
