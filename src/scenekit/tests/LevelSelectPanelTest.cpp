/*
 * Checks the level-select menu as its builder lays it out, with the real font, pictures and
 * animation controllers. The fixture builds the menu on a landscape canvas; each test then sets a
 * game's levels, marks some as completed, shows the menu and lets frames pass before it looks at
 * objects by their path. The order matters, since the grid is filled from the levels and the
 * progress known when the menu is shown. Object names and nesting are therefore part of what is
 * tested.
 */
#include "src/scenekit/LevelSelectPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/anim/ControllerLibrary.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/text/FontFiles.h"
#include "engine/text/tests/TestFonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/games/common/tests/LevelSelectFixture.h"

namespace tovik {
namespace {

// The menu as the scene builder lays it out, on the landscape canvas of a game.
class LevelSelectPanelTest : public testing::LevelSelectTest {
protected:
    void SetUp() override {
        // Skipping here also keeps the test body from running, so no test meets a missing kit or
        // panel.
        if (!engine::text::testing::FontInstalled(engine::text::kAndikaRegularFile)) {
            GTEST_SKIP() << "the app's font is not installed";
        }
        kit_ = ui::UiKit::Open(renderer_);
        ASSERT_NE(kit_, nullptr);
        auto& canvas = canvasObject_.AddComponent<engine::ui::Canvas>();
        // Reference and output size are equal, so one canvas unit is one pixel and the sizes
        // measured below need no conversion.
        canvas.SetReferenceResolution({1920, 1080});
        canvas.SetOutputSize({1920, 1080});
        // The templates keep the kit, as a scene's do.
        sceneKit_.emplace(SceneKit{*kit_, controllers_});
        panel_ = &AddLevelSelectMenu(canvasObject_, *menus_, *sceneKit_);
    }

    // On the screen of the canvas's size, so in canvas units.
    static engine::render::Quad CornersOf(const engine::GameObject& object) {
        return object.GetComponent<engine::ui::RectTransform>()->ScreenCorners();
    }

    engine::render::RecordingRenderer renderer_{{1920, 1080}};
    std::unique_ptr<ui::UiKit> kit_;
    engine::anim::ControllerLibrary controllers_{std::filesystem::path(TOVIK_CONTENT_DIR) / "anim"};
    // SceneKit holds references and cannot be made empty, so it waits in an optional until SetUp
    // has opened the kit. Declared after the kit and the controllers, it is destroyed before them.
    std::optional<SceneKit> sceneKit_;
    engine::GameObject& canvasObject_ = engine_.CreateObject("Canvas");
    LevelSelectMenu* panel_ = nullptr;
};

// The starting ages have fractions on purpose: 0.2 must land in Slot0 and 6.5 in Slot6, so an age
// counts towards the year it has reached, not the nearest one.
TEST_F(LevelSelectPanelTest, SlotsAreBigNamedByCategoryAndYearAndLineUpWithTheirHeadings) {
    panel_->SetData(Game({{"n0", LevelCategory::Nature, 0.2f},
                          {"n6", LevelCategory::Nature, 6.5f},
                          {"m3", LevelCategory::Music, 3.0f}}));
    Complete({"n0"});
    panel_->Show({});
    Frames(60);  // past the show animation, which scales the panel

    engine::GameObject* slot = canvasObject_.Find("LevelSelect/Scroll/Grid/Music/Slots/Slot3");
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(canvasObject_.Find("LevelSelect/Scroll/Grid/Nature/Slots/Slot6"), nullptr);
    EXPECT_NE(slot->GetComponent<engine::anim::Animator>(), nullptr) << "the pulse loads";
    // Nature has no level for year 3; only Music has. Its Slot3 is looked up all the same, so a
    // row must have a slot for each year that is a column, or the columns would not line up.
    for (int year : {0, 3, 6}) {
        const auto heading =
            CornersOf(*canvasObject_.Find("LevelSelect/Years/Year" + std::to_string(year)));
        const auto slotCorners = CornersOf(*canvasObject_.Find(
            "LevelSelect/Scroll/Grid/Nature/Slots/Slot" + std::to_string(year)));
        EXPECT_NEAR(heading.bottomLeft.x, slotCorners.bottomLeft.x, 0.5f) << "year " << year;
        EXPECT_GE(slotCorners.bottomRight.x - slotCorners.bottomLeft.x, 180);
        // The absolute value keeps the check independent of whether y grows up or down the screen.
        EXPECT_GE(std::abs(slotCorners.topLeft.y - slotCorners.bottomLeft.y), 180);
        EXPECT_LE(slotCorners.bottomRight.x, 1920);
    }
    EXPECT_TRUE(canvasObject_.Find("LevelSelect/Scroll/Grid/Nature/Slots/Slot0/Stars")
                    ->ActiveInHierarchy());
}

// Letters covers the three states of a slot in one row: year 2 is completed and shows its star,
// year 3 comes next and is open, and year 4 is locked because year 3 is not done.
TEST_F(LevelSelectPanelTest, ALockedSlotIsShutAnOpenOnePlaysOrShowsItsStarsAndEachRowItsPicture) {
    // Written before the levels are set, since level n2 names it as the source of its picture.
    content_.Write("Cow.json", R"({"kind": "ImageSoundData", "_sprite": "🐮"})");
    panel_->SetData(Game({{"n2", LevelCategory::Nature, 2.0f, "Cow"},
                          {"l2", LevelCategory::Letters, 2.0f},
                          {"l3", LevelCategory::Letters, 3.0f},
                          {"l4", LevelCategory::Letters, 4.0f},
                          {"x2", LevelCategory::None, 2.0f}}));
    Complete({"l2"});
    panel_->Show({});
    Frames(60);

    const std::string letters = "LevelSelect/Scroll/Grid/Letters/";
    const auto shown = [this](const std::string& path) {
        return canvasObject_.Find(path)->ActiveInHierarchy();
    };
    // The return type is spelled out because a lambda would otherwise return the component by
    // value and not the one in the scene.
    const auto slot = [this, &letters](int year) -> const UILevelSelect& {
        return *canvasObject_.Find(letters + "Slots/Slot" + std::to_string(year))
                    ->GetComponent<UILevelSelect>();
    };
    EXPECT_TRUE(slot(4).IsLocked());
    EXPECT_EQ(slot(4).ShownSprite(), "🔒") << "a closed padlock";
    EXPECT_EQ(slot(3).ShownSprite(), "▶️") << "open, nothing played yet";
    EXPECT_TRUE(shown(letters + "Slots/Slot3/Picture"));
    EXPECT_FALSE(shown(letters + "Slots/Slot3/Stars"));
    EXPECT_FALSE(shown(letters + "Slots/Slot2/Picture")) << "its star instead";
    EXPECT_TRUE(shown(letters + "Slots/Slot2/Stars"));

    // A row shows a picture of its levels, or, where they have none, its category's; a level
    // of no category has neither, and its row no empty frame.
    const auto rowPicture = [this](const char* row) {
        // Find also has to reach objects that are switched off: the picture of the None row exists
        // and is expected to be inactive, not absent.
        return canvasObject_.Find(std::string("LevelSelect/Scroll/Grid/") + row +
                                  "/Category/Picture");
    };
    // Comparing ids works because asking the kit for the same picture again yields the same
    // texture.
    EXPECT_EQ(rowPicture("Nature")->GetComponent<engine::ui::Image>()->Texture(),
              kit_->Pictures().Picture("🐮"));
    ASSERT_TRUE(rowPicture("Letters")->ActiveInHierarchy());
    const engine::render::TextureId lettersPicture =
        rowPicture("Letters")->GetComponent<engine::ui::Image>()->Texture();
    // Letters names no picture of its own, so its texture must exist and must differ from the cow
    // in the Nature row; equal ids would mean that one row's picture had leaked into another.
    EXPECT_NE(lettersPicture, engine::render::kNoTexture);
    EXPECT_NE(lettersPicture, kit_->Pictures().Picture("🐮"));
    EXPECT_FALSE(rowPicture("None")->ActiveInHierarchy());
}

}  // namespace
}  // namespace tovik
