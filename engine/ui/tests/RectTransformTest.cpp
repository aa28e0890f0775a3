/*
 * Checks how a rectangle is derived from anchors, pivot, position and size, relative to a parent
 * of known size. The anchors mark out a region of the parent, the size delta is added to that
 * region's size, and the pivot sits at the anchored position from the matching point of the
 * region. Further tests cover resizing, the setters that work backwards from a wanted result, and
 * how scale affects display but not layout.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/tests/UiTestSupport.h"

namespace engine::ui {
namespace {

using testing::UiTest;

// The expected rectangle is in the same space as the parent's, not relative to it: left, bottom,
// width, height.
struct AnchorCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    render::Rect expected;
};

// The parent is 400 x 200 with its bottom-left corner at (100, 300).
const AnchorCase kAnchorCases[] = {
    {"centred point anchor",
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {0, 0},
     {40, 20},
     {280, 390, 40, 20}},
    {"top-left corner, pivot top-left, moved in",
     {0, 1},
     {0, 1},
     {0, 1},
     {10, -5},
     {40, 20},
     {110, 475, 40, 20}},
    {"bottom-right corner, pivot bottom-right",
     {1, 0},
     {1, 0},
     {1, 0},
     {0, 0},
     {40, 20},
     {460, 300, 40, 20}},
    {"full stretch follows the parent",
     {0, 0},
     {1, 1},
     {.5f, .5f},
     {0, 0},
     {0, 0},
     {100, 300, 400, 200}},
    {"full stretch inset by a negative size delta",
     {0, 0},
     {1, 1},
     {.5f, .5f},
     {0, 0},
     {-20, -10},
     {110, 305, 380, 190}},
    {"stretched across, fixed height at the top",
     {0, 1},
     {1, 1},
     {.5f, 1},
     {0, 0},
     {0, 50},
     {100, 450, 400, 50}},
    {"stretched over the right half",
     {.5f, 0},
     {1, 1},
     {0, 0},
     {5, 0},
     {-10, 0},
     {305, 300, 190, 200}},
};

class RectTransformTest : public UiTest {
protected:
    RectTransformTest() : parent_(AddBox(root_, "Parent", {100, 300, 400, 200})) {}

    RectTransform& parent_;
};

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizeGiveTheRect) {
    for (const AnchorCase& test : kAnchorCases) {
        // Every case gets a fresh child, so no setting carries over from the one before.
        RectTransform& child =
            parent_.GetGameObject().CreateChild(test.what).AddComponent<RectTransform>();
        child.SetAnchors(test.anchorMin, test.anchorMax);
        child.SetPivot(test.pivot);
        child.SetAnchoredPosition(test.anchoredPosition);
        child.SetSizeDelta(test.sizeDelta);
        // For the top-left case the anchor is (100, 500), the pivot lands on (110, 495), and a
        // height of 20 below it puts the bottom at 475. For the right half the region is 200 wide
        // from x 300, giving x 300 + 5 and width 200 - 10.
        EXPECT_EQ(child.Rect(), test.expected) << test.what;
    }
}

TEST_F(RectTransformTest, StretchedChildFollowsWhenTheParentResizes) {
    RectTransform& child =
        parent_.GetGameObject().CreateChild("Fill").AddComponent<RectTransform>();
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({-20, -20});
    parent_.SetSizeDelta({600, 100});
    // The size is read after the parent changed: 600 - 20 by 100 - 20, with the centred pivot
    // sharing the inset as 10 on each side.
    EXPECT_EQ(child.Rect(), (render::Rect{110, 310, 580, 80}));
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform& child =
        parent_.GetGameObject().CreateChild("Inset").AddComponent<RectTransform>();
    child.SetAnchors({0, 0}, {1, 1});
    // An off-centre pivot, since moving one corner changes both size and anchored position, and
    // the share of each depends on the pivot.
    child.SetPivot({0.25f, 0.75f});
    child.SetSizeDelta({0, 0});
    child.SetOffsetMin({10, 20});
    EXPECT_EQ(child.Rect(), (render::Rect{110, 320, 390, 180}));
    // The top-right corner moves from (500, 500) to (470, 460), while the bottom-left stays at
    // (110, 320), leaving 360 x 140.
    child.SetOffsetMax({-30, -40});
    EXPECT_EQ(child.Rect(), (render::Rect{110, 320, 360, 140}));
    EXPECT_EQ(child.OffsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(child.OffsetMax(), (Vec2{-30, -40}));
}

TEST_F(RectTransformTest, SetSizeAccountsForStretchingAnchors) {
    RectTransform& child =
        parent_.GetGameObject().CreateChild("Half").AddComponent<RectTransform>();
    child.SetAnchors({0, 0}, {0.5f, 1});
    child.SetSize({150, 60});
    // The anchors already span 200 x 200, half the width and the full height, so the delta makes
    // up the difference: 150 - 200 and 60 - 200.
    EXPECT_EQ(child.SizeDelta(), (Vec2{-50, -140}));
    EXPECT_EQ(child.Rect().width, 150);
    EXPECT_EQ(child.Rect().height, 60);
}

TEST_F(RectTransformTest, ScalesApplyAboutThePivotDownTheHierarchy) {
    parent_.SetPivot({0.5f, 0.5f});
    parent_.SetAnchoredPosition({300, 400});  // keeps the same rect: centred on (300, 400)
    parent_.GetTransform().SetLocalScale({2, 2, 1});
    RectTransform& child = AddBox(parent_.GetGameObject(), "Corner", {0, 0, 10, 10});
    // Doubling about (300, 400) sends the left edge from 100 to -100 and the bottom from 300 to
    // 200. The child in that corner moves along with it and doubles too.
    EXPECT_EQ(parent_.DisplayRect(), (render::Rect{-100, 200, 800, 400}));
    EXPECT_EQ(child.DisplayRect(), (render::Rect{-100, 200, 20, 20}));
    EXPECT_EQ(child.Rect(), (render::Rect{100, 300, 10, 10})) << "layout ignores scale";
}

TEST_F(RectTransformTest, ScreenCornersFollowTheCanvasScale) {
    // Half the reference size, so each canvas unit is half a pixel: the top-right corner (140,
    // 220) lands on (70, 110).
    canvas_.SetOutputSize({500, 1000});
    RectTransform& child = AddBox(root_, "Box", {100, 200, 40, 20});
    const render::Quad corners = child.ScreenCorners();
    EXPECT_EQ(corners.bottomLeft, (Vec2{50, 100}));
    EXPECT_EQ(corners.topRight, (Vec2{70, 110}));
}

}  // namespace
}  // namespace engine::ui
