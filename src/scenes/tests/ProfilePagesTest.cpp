#include "src/scenes/ProfilePages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ControllerLibrary.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/text/FontFiles.h"
#include "engine/text/tests/TestFonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "src/content/ContentKinds.h"
#include "src/content/DataManager.h"
#include "src/menus/AvatarMenu.h"
#include "src/menus/ProfileMenu.h"
#include "src/menustack/MenuManager.h"
#include "src/scenekit/MenuPages.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;

// What a fingertip needs, in units of the 1080 x 1920 menu canvas.
constexpr float kSmallestControl = 110;

struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// The profile screens as the main scene lays them out, with the app's fonts and avatars.
class ProfilePagesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        if (!engine::text::testing::FontInstalled(engine::text::kAndikaRegularFile)) {
            GTEST_SKIP() << "the app's font is not installed";
        }
        kit_ = ui::UiKit::Open(renderer_);
        ASSERT_NE(kit_, nullptr);
        engine::assets::AssetDatabase::SetCurrent(&assets_);
        engine_.CreateObject("DataManager").AddComponent<DataManager>();
        auto& canvas = root_.AddComponent<engine::ui::Canvas>();
        canvas.SetReferenceResolution(kMenuCanvas);
        canvas.SetOutputSize(kMenuCanvas);
        sceneKit_.emplace(SceneKit{*kit_, controllers_});
        AddProfilePages(root_, menus_, *sceneKit_);
        Frames(1);
    }

    void TearDown() override { engine::assets::AssetDatabase::SetCurrent(nullptr); }

    // Past the show animation, which scales the panel.
    void ShowPage(MenuType type) {
        menus_.ShowMenu(type);
        Frames(120);
    }

    Box BoxOf(const std::string& path) const {
        const engine::GameObject* object = root_.Find(path);
        EXPECT_NE(object, nullptr) << path;
        if (object == nullptr) {
            return {};
        }
        const auto corners = object->GetComponent<engine::ui::RectTransform>()->ScreenCorners();
        return {corners.bottomLeft.x, std::min(corners.bottomLeft.y, corners.topLeft.y),
                corners.topRight.x, std::max(corners.bottomLeft.y, corners.topLeft.y)};
    }

    // Each is big enough, inside the canvas, and clear of the others.
    void ExpectTouchable(const std::vector<std::string>& paths) const {
        std::vector<Box> boxes;
        for (const std::string& path : paths) {
            const Box box = BoxOf(path);
            EXPECT_GE(box.right - box.left, kSmallestControl) << path;
            EXPECT_GE(box.top - box.bottom, kSmallestControl) << path;
            EXPECT_GE(box.left, 0) << path;
            EXPECT_GE(box.bottom, 0) << path;
            EXPECT_LE(box.right, kMenuCanvas.x) << path;
            EXPECT_LE(box.top, kMenuCanvas.y) << path;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_FALSE(box.Overlaps(boxes[i])) << path << " and " << paths[i];
            }
            boxes.push_back(box);
        }
    }

    engine::render::RecordingRenderer renderer_{{1080, 1920}};
    std::unique_ptr<ui::UiKit> kit_;
    engine::anim::ControllerLibrary controllers_{fs::path(TOVIK_CONTENT_DIR) / "anim"};
    engine::assets::AssetDatabase assets_{fs::path(TOVIK_CONTENT_DIR) / "assets", ContentKinds()};
    std::optional<SceneKit> sceneKit_;
    engine::GameObject& root_ = engine_.CreateObject("Menus");
    MenuManager& menus_ = root_.AddComponent<MenuManager>();
};

TEST_F(ProfilePagesTest, TheFormsControlsAreNamedLargeAndApart) {
    ShowPage(MenuType::ProfileCreation);
    const std::string card = "ProfileCreation/Card/";
    ExpectTouchable({card + "Name/NameField", card + "BirthDate/MonthField",
                     card + "BirthDate/YearField", card + "Gender/Boy", card + "Gender/Girl",
                     card + "Zip/ZipField", card + "Email/EmailField", card + "Language/English",
                     card + "Language/Spanish", card + "Music/On", card + "Music/Off",
                     card + "Prompts/Audio", card + "Prompts/Text", card + "Prompts/Both",
                     "ProfileCreation/InfoButton", "ProfileCreation/AvatarButton",
                     "ProfileCreation/RemoveButton", "ProfileCreation/SubmitButton"});
    const auto* form = root_.Find("ProfileCreation")->GetComponent<ProfileMenu>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->_monthInputField,
              root_.Find(card + "BirthDate/MonthField")->GetComponent<engine::ui::InputField>());
    EXPECT_FALSE(form->_removeButton->GetGameObject().ActiveSelf()) << "a new profile's form";
}

TEST_F(ProfilePagesTest, EveryAvatarOnThePickerHasExactlyItsOwnRecord) {
    ShowPage(MenuType::Avatar);
    const auto* picker = root_.Find("Avatar")->GetComponent<AvatarMenu>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->_avatarButtons.size(), 8u);
    std::vector<std::string> paths;
    for (const auto& choice : picker->_avatarButtons) {
        const auto avatar = DataManager::Instance()->GetAvatarForSprite(choice.picture);
        ASSERT_NE(avatar, nullptr) << choice.picture;
        EXPECT_EQ(avatar->SpritePath(), choice.picture) << "no name holds another";
        paths.push_back("Avatar/Grid/" + choice.button->GetGameObject().Name());
    }
    ExpectTouchable(paths);
}

TEST_F(ProfilePagesTest, TheListAndTheDeletionHaveTheirButtons) {
    ShowPage(MenuType::ProfileSelection);
    ExpectTouchable({"ProfileSelection/BackButton", "ProfileSelection/NewProfileButton"});
    ShowPage(MenuType::ProfileDeletion);
    ExpectTouchable({"ProfileDeletion/BackButton", "ProfileDeletion/DeleteButton"});
}

}  // namespace
}  // namespace tovik
