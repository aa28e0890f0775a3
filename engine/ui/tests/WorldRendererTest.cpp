/*
 * Draws world graphics through an orthographic camera into a recording renderer and checks the
 * order, bounds, colours and texture coordinates of the calls. Tests place objects in the scene,
 * call Draw for a fresh frame and compare pixels worked out by hand. A point (x, y) in the world
 * lands at (100 + 40x, 200 + 40y), and each sprite yields a call of its own, so the left edges
 * tell both which sprites were drawn and when.
 */
#include "engine/ui/WorldRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/RecordingRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/StaticLayer.h"
#include "engine/ui/tests/UiTestSupport.h"

namespace engine::ui {
namespace {

constexpr Colour kRed{1, 0, 0, 1};
constexpr Colour kBlue{0, 0, 1, 1};

// A 200 x 400 output showing 10 world units of height from the origin: 40 pixels a unit, the
// world's origin at (100, 200).
class WorldRendererTest : public testing::UiTest {
protected:
    WorldRendererTest() { scene_.CreateObject("Camera").AddComponent<OrthographicCamera>(); }

    SpriteRenderer& AddSprite(const std::string& name, Vec3 position, int order) {
        GameObject& object = scene_.CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSortingOrder(order);
        return sprite;
    }

    // The result refers to the renderer's own list, which the next Draw fills anew, so read it
    // before drawing again.
    const std::vector<render::RecordingRenderer::DrawCall>& Draw() {
        renderer_.BeginFrame({});
        DrawScenes(renderer_, engine_.Scenes());
        return renderer_.Calls();
    }

    // A sprite of the default size is 40 pixels wide, so one at x = 1 has its centre at 140 and
    // its left edge at 120.
    std::vector<float> LeftEdges() {
        std::vector<float> edges;
        for (const auto& call : Draw()) {
            edges.push_back(call.bounds.x);
        }
        return edges;
    }

    render::RecordingRenderer renderer_{{200, 400}};
};

TEST_F(WorldRendererTest, SpritesAreDrawnBySortingOrderThenHierarchy) {
    AddSprite("Middle", {0, 0, 0}, 2);
    AddSprite("Right", {1, 0, 0}, 0);
    AddSprite("Left", {-1, 0, 0}, 2);
    AddSprite("Disabled", {2, 0, 0}, 0).SetEnabled(false);
    AddSprite("Inactive", {2, 0, 0}, 0).GetGameObject().SetActive(false);
    // "Right" has the lowest order. The other two share order 2 and keep the order in which they
    // were created. The disabled and inactive sprites would show up as 160.
    EXPECT_EQ(LeftEdges(), (std::vector<float>{120, 80, 40}));
}

TEST_F(WorldRendererTest, AStaticLayerIsDrawnTogetherWhereItsFirstGraphicComes) {
    GameObject& sky = scene_.CreateObject("Sky");
    sky.AddComponent<StaticLayer>();
    AddSprite("Front", {2, 0, 0}, 5);
    // The clouds' orders, 1 and 7, lie on either side of the 5 of "Front", so drawing them
    // together gives another sequence than sorting each by itself.
    for (const auto& [x, order] : {std::pair{-2.0f, 1}, std::pair{-1.0f, 7}}) {
        GameObject& cloud = sky.CreateChild("Cloud");
        cloud.GetTransform().SetPosition({x, 0, 0});
        cloud.AddComponent<SpriteRenderer>().SetSortingOrder(order);
    }
    AddSprite("Back", {0, 0, 0}, 0);
    // Back (0) comes first, then the whole layer at the place of its order 1 cloud, then Front
    // (5), even though the second cloud has order 7.
    EXPECT_EQ(LeftEdges(), (std::vector<float>{80, 0, 40, 160}));
    // Without the layer each cloud sorts alone: orders 0, 1, 5, 7 give 80, 0, 160, 40.
    sky.GetComponent<StaticLayer>()->SetEnabled(false);
    EXPECT_EQ(LeftEdges(), (std::vector<float>{80, 0, 160, 40}));
}

// The centre (1, 1) lands at (140, 240). The parent's scale widens the picture along its own width
// before it is turned: at 90 degrees it is 0.5 wide and 2 high, 20 x 80 pixels. Scaling after the
// turn would give 1 x 1 units instead.
TEST_F(WorldRendererTest, SpritesFollowWorldScaleAndRotation) {
    GameObject& parent = scene_.CreateObject("Parent");
    parent.GetTransform().SetPosition({1, 1, 0});
    parent.GetTransform().SetLocalScale({2, 1, 1});
    GameObject& child = parent.CreateChild("Child");
    auto& sprite = child.AddComponent<SpriteRenderer>();
    sprite.SetSize({1, 0.5f});

    const std::pair<float, render::Rect> cases[] = {
        {0, {100, 230, 80, 20}},   // 2 units wide by the parent's scale, 0.5 high
        {90, {130, 200, 20, 80}},  // turned a quarter about its centre
    };
    for (const auto& [degrees, bounds] : cases) {
        child.GetTransform().SetLocalRotation(degrees);
        const auto& calls = Draw();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_NEAR(calls[0].bounds.x, bounds.x, 1e-3f) << degrees;
        EXPECT_NEAR(calls[0].bounds.y, bounds.y, 1e-3f) << degrees;
        EXPECT_NEAR(calls[0].bounds.width, bounds.width, 1e-3f) << degrees;
        EXPECT_NEAR(calls[0].bounds.height, bounds.height, 1e-3f) << degrees;
    }
}

// Two mirrorings cancel out, so the picture is mirrored when exactly one of flip and negative
// scale applies. The leftmost vertex then carries the texture's right edge, u = 1.
TEST_F(WorldRendererTest, AFlipAndANegativeScaleEachMirrorThePicture) {
    auto& sprite = AddSprite("Picture", {0, 0, 0}, 0);
    sprite.SetTexture(renderer_.CreateTexture(render::Image(4, 4)));
    const struct {
        bool flip;
        float scale;
        bool mirrored;
    } cases[] = {{false, 1, false}, {true, 1, true}, {false, -1, true}, {true, -1, false}};
    for (const auto& c : cases) {
        sprite.SetFlipX(c.flip);
        sprite.GetTransform().SetLocalScale({c.scale, 1, 1});
        const auto& vertices = Draw().at(0).vertices;
        const auto leftmost = std::min_element(
            vertices.begin(), vertices.end(),
            [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
        EXPECT_EQ(leftmost->uv.x, c.mirrored ? 1 : 0) << c.flip << " " << c.scale;
    }
}

// The points are relative to the object, so the line runs from (1, 1) to (3, 1): 140 to 220 pixels
// across. Its width of 0.5 is 20 pixels, centred on y = 240.
TEST_F(WorldRendererTest, APolylineIsDrawnThroughTheCameraWithItsColours) {
    GameObject& object = scene_.CreateObject("Trail");
    object.GetTransform().SetPosition({1, 1, 0});
    auto& line = object.AddComponent<Polyline>();
    line.SetPoints({{0, 0}, {2, 0}});
    line.SetWidth(0.5f);
    line.SetColours(kRed, kBlue);

    const auto& calls = Draw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].bounds, (render::Rect{140, 230, 80, 20}));
    for (const render::Vertex& vertex : calls[0].vertices) {
        // Just the vertices exactly at the two ends are checked, since these carry the pure start
        // and end colours.
        if (vertex.position.x == 140) {
            EXPECT_EQ(vertex.colour, kRed);
        } else if (vertex.position.x == 220) {
            EXPECT_EQ(vertex.colour, kBlue);
        }
    }
}

TEST_F(WorldRendererTest, TheWorldOrderPutsTheWorldBehindOrInFrontOfCanvases) {
    AddSprite("Sprite", {0, 0, 0}, 0).SetColour(kRed);
    AddBox(root_, "Panel", {0, 0, 100, 100}).GetGameObject().AddComponent<Image>().SetColour(kBlue);
    const std::pair<int, std::vector<Colour>> cases[] = {
        {0, {kRed, kBlue}},  // a canvas of the same order covers the world
        {1, {kBlue, kRed}},
    };
    for (const auto& [worldOrder, colours] : cases) {
        // Calls are recorded back to front, so the colour listed last is the one on top.
        OrthographicCamera::Main()->SetWorldOrder(worldOrder);
        std::vector<Colour> drawn;
        for (const auto& call : Draw()) {
            drawn.push_back(call.vertices.front().colour);
        }
        EXPECT_EQ(drawn, colours) << worldOrder;
    }
}

}  // namespace
}  // namespace engine::ui
