/*
 * Checks how a canvas scales, orders, fades, leaves out and clips what it draws. The scale test
 * builds its own canvas, while the others share a fixture that draws into a recording renderer and
 * inspects the recorded calls. Images within a test have different red values, so a list of reds
 * tells which were drawn and in what order.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/render/RecordingRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/tests/UiTestSupport.h"

namespace engine::ui {
namespace {

using testing::UiTest;

// A match of 0 follows the width and 1 the height. The bounds are the output divided by the scale:
// 2160 by 1920 at scale 2 leaves 1080 by 960 canvas units.
struct ScaleCase {
    Vec2 output;
    float match;
    float scale;
    Vec2 bounds;
};

// The cases measure against 1080 by 1920. At 2160 by 960 the ratios are 2 and 0.5, whose geometric
// mean is 1; a plain average would give 1.25.
TEST(CanvasScaleTest, BlendsTheWidthAndHeightRatiosGeometrically) {
    const ScaleCase cases[] = {
        {{1080, 1920}, 0, 1, {1080, 1920}},  {{540, 960}, 0.5f, 0.5f, {1080, 1920}},
        {{2160, 1920}, 0, 2, {1080, 960}},    // wide screen, width decides
        {{2160, 1920}, 1, 1, {2160, 1920}},   // wide screen, height decides
        {{2160, 960}, 0.5f, 1, {2160, 960}},  // twice as wide and half as tall even out
    };
    Engine engine;
    GameObject& root = engine.Scenes().CreateScene("scale").CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    for (const ScaleCase& test : cases) {
        canvas.SetOutputSize(test.output);
        canvas.SetMatchWidthOrHeight(test.match);
        EXPECT_FLOAT_EQ(canvas.Scale(), test.scale) << test.output.x << "x" << test.output.y;
        EXPECT_FLOAT_EQ(canvas.Bounds().width, test.bounds.x);
        EXPECT_FLOAT_EQ(canvas.Bounds().height, test.bounds.y);
    }
    // The match of 0.5 is still set from the last case, so the scale is 0.5 and (27, 48) on the
    // screen is (54, 96) on the canvas.
    canvas.SetOutputSize({540, 960});
    EXPECT_EQ(canvas.ScreenToCanvas({27, 48}), (Vec2{54, 96}));
    EXPECT_EQ(canvas.CanvasToScreen(Vec2{54, 96}), (Vec2{27, 48}));
}

class CanvasDrawTest : public UiTest {
protected:
    // Alpha is 1 here, so the alpha found in a recorded call comes from the opacities alone.
    Image& AddImage(GameObject& parent, const std::string& name, render::Rect rect, float red) {
        Image& image = AddBox(parent, name, rect).GetGameObject().AddComponent<Image>();
        image.SetColour({red, 0, 0, 1});
        return image;
    }

    // Reading the first vertex is enough because an image has one colour all over; the tests count
    // on one call per image.
    std::vector<float> DrawnReds() {
        renderer_.BeginFrame({});
        canvas_.Draw(renderer_);
        std::vector<float> reds;
        for (const auto& call : renderer_.Calls()) {
            reds.push_back(call.vertices.front().colour.r);
        }
        return reds;
    }

    // The fixture's canvas has a scale of 0.5 at this size, so the rectangles expected below are
    // half of those given to AddImage.
    render::RecordingRenderer renderer_{{500, 1000}};
};

TEST_F(CanvasDrawTest, DrawsParentsBeforeChildrenAndLaterSiblingsOnTop) {
    Image& panel = AddImage(root_, "Panel", {0, 0, 500, 500}, 0.1f);
    AddImage(panel.GetGameObject(), "Inside", {0, 0, 10, 10}, 0.2f);
    AddImage(root_, "Second", {0, 0, 10, 10}, 0.3f);
    // An inactive object and a disabled component are separate ways to hide an image, and both
    // must keep it out of the list.
    AddImage(root_, "Hidden", {0, 0, 10, 10}, 0.4f).GetGameObject().SetActive(false);
    AddImage(root_, "Disabled", {0, 0, 10, 10}, 0.5f).SetEnabled(false);
    EXPECT_EQ(DrawnReds(), (std::vector<float>{0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(canvas_.OutputSize(), (Vec2{500, 1000})) << "drawing adopts the renderer's size";
    EXPECT_EQ(renderer_.Calls().front().bounds, (render::Rect{0, 0, 250, 250}));
}

TEST_F(CanvasDrawTest, OpacityGroupsMultiplyDownTheHierarchy) {
    Image& outer = AddImage(root_, "Outer", {0, 0, 100, 100}, 0.1f);
    outer.SetOpacity(0.5f);
    outer.GetGameObject().AddComponent<OpacityGroup>().SetOpacity(0.5f);
    Image& inner = AddImage(outer.GetGameObject(), "Inner", {0, 0, 10, 10}, 0.2f);
    inner.GetGameObject().AddComponent<OpacityGroup>().SetOpacity(0.4f);
    DrawnReds();
    ASSERT_EQ(renderer_.Calls().size(), 2u);
    // The outer image has its own 0.5 times its group's 0.5. The inner one gets 0.5 * 0.4 from the
    // two groups; were the outer image's own opacity passed down as well, it would be 0.1.
    EXPECT_FLOAT_EQ(renderer_.Calls()[0].vertices.front().colour.a, 0.25f);
    EXPECT_FLOAT_EQ(renderer_.Calls()[1].vertices.front().colour.a, 0.2f);
}

TEST_F(CanvasDrawTest, WhatCannotBeSeenIsNotDrawn) {
    // A group at 0 hides the whole subtree: the child's own group at 1 cannot bring it back, since
    // the product stays 0.
    Image& menu = AddImage(root_, "HiddenMenu", {0, 0, 500, 500}, 0.1f);
    menu.GetGameObject().AddComponent<OpacityGroup>().SetOpacity(0);
    AddImage(menu.GetGameObject(), "Inside", {0, 0, 10, 10}, 0.2f)
        .GetGameObject()
        .AddComponent<OpacityGroup>()
        .SetOpacity(1);
    Image& view = AddImage(root_, "View", {100, 200, 300, 400}, 0.3f);
    view.GetGameObject().AddComponent<ScrollView>();
    // The window is 400 units high, so a child starting at 900 lies wholly above it.
    AddImage(view.GetGameObject(), "ScrolledAway", {0, 900, 300, 100}, 0.4f);
    AddImage(view.GetGameObject(), "InView", {0, 0, 300, 100}, 0.5f);
    // The canvas is 500 / 0.5 = 1000 units wide, so this image begins exactly at the right edge
    // and shows nothing.
    AddImage(root_, "OffTheRight", {1000, 0, 100, 100}, 0.6f);
    AddImage(root_, "Clear", {0, 0, 100, 100}, 0.7f).SetOpacity(0);
    AddImage(root_, "Visible", {0, 0, 100, 100}, 0.8f);
    EXPECT_EQ(DrawnReds(), (std::vector<float>{0.3f, 0.5f, 0.8f}));
}

TEST_F(CanvasDrawTest, AScrollViewClipsItsChildrenButNotItself) {
    Image& view = AddImage(root_, "View", {100, 200, 300, 400}, 0.1f);
    view.GetGameObject().AddComponent<ScrollView>();
    AddImage(view.GetGameObject(), "Item", {0, 0, 1000, 10}, 0.2f);
    AddImage(root_, "After", {0, 0, 10, 10}, 0.3f);
    DrawnReds();
    ASSERT_EQ(renderer_.Calls().size(), 3u);
    EXPECT_FALSE(renderer_.Calls()[0].clip);
    // The clip is the view's own rectangle in screen pixels, (100, 200, 300, 400) halved, and not
    // the far wider item's. The image after the view has no clip, which shows that clipping ends
    // with the view's children.
    EXPECT_EQ(renderer_.Calls()[1].clip, (render::Rect{50, 100, 150, 200}));
    EXPECT_FALSE(renderer_.Calls()[2].clip);
}

TEST_F(CanvasDrawTest, ShapesFollowTheImageSettings) {
    Image& circle = AddImage(root_, "Circle", {0, 0, 200, 100}, 0.1f);
    circle.SetShape(ImageShape::Circle);
    Image& picture = AddImage(root_, "Picture", {0, 0, 200, 100}, 0.2f);
    const render::TextureId texture = renderer_.CreateTexture(render::Image(2, 2));
    // The lookup knows a single name, so finding the texture in the recorded call proves that the
    // sprite name was resolved through it.
    picture.SetSpriteLookup([texture](const std::string& name) {
        return name == "star" ? texture : render::kNoTexture;
    });
    picture.SetAnimatedSprite("star");
    DrawnReds();
    ASSERT_EQ(renderer_.Calls().size(), 2u);
    // The box is 100 by 50 pixels on the screen, and the circle takes the shorter side as its
    // diameter.
    EXPECT_NEAR(renderer_.Calls()[0].bounds.width, 50, 0.5f) << "the circle fits the height";
    EXPECT_EQ(renderer_.Calls()[1].texture, texture);
}

}  // namespace
}  // namespace engine::ui
