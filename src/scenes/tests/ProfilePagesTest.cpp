/*
 * Lays out the real profile pages on a canvas of the menu's own size and measures their controls.
 * SetUp builds all the pages once per test, ShowPage brings one up and lets its animation run out,
 * and ExpectTouchable then checks size, bounds and spacing of the objects found by path. The tests
 * also check that the form's fields point to the right controls and that each avatar picture leads
 * to its own record.
 */
#include "src/scenes/ProfilePages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "src/content/DataManager.h"
#include "src/menus/AvatarMenu.h"
#include "src/menus/ProfileMenu.h"
#include "src/menustack/MenuManager.h"
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/tests/SceneBuildTest.h"

namespace tovik {
namespace {

// What a fingertip needs, in units of the 1080 x 1920 menu canvas.
constexpr float kSmallestControl = 110;

// Edges of a control, with bottom the smaller y and top the larger.
struct Box {
    float left, bottom, right, top;
    // Strict comparisons let neighbours share an edge: a box from 0 to 110 and one from 110 to 220
    // do not overlap, as 110 < 110 is false.
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// The profile screens as the main scene lays them out, with the app's fonts and avatars.
class ProfilePagesTest : public testing::SceneBuildTest {
protected:
    void SetUp() override {
        SceneBuildTest::SetUp();
        // A skip or failure in the base SetUp only returns from that function, so it must be asked
        // for here before the scene kit is used.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        engine_.CreateObject("DataManager").AddComponent<DataManager>();
        auto& canvas = root_.AddComponent<engine::ui::Canvas>();
        // Reference and output size are the same, so screen corners come out in canvas units and
        // can be compared with kSmallestControl and kMenuCanvas.
        canvas.SetReferenceResolution(kMenuCanvas);
        canvas.SetOutputSize(kMenuCanvas);
        AddProfilePages(root_, menus_, *sceneKit_);
        Frames(1);
    }

    // Past the show animation, which scales the panel.
    void ShowPage(MenuType type) {
        menus_.ShowMenu(type);
        Frames(120);
    }

    // A missing object is reported and gives an empty box, which then fails the size checks too,
    // but the remaining paths are still measured.
    Box BoxOf(const std::string& path) const {
        const engine::GameObject* object = root_.Find(path);
        EXPECT_NE(object, nullptr) << path;
        if (object == nullptr) {
            return {};
        }
        const auto corners = object->GetComponent<engine::ui::RectTransform>()->ScreenCorners();
        // The two left corners are sorted by height, so y values of 300 and 180 give bottom 180
        // and top 300 whichever corner comes first.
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
            // Each box meets only the ones before it, so every pair is compared once: four paths
            // make six comparisons. One box is pushed per path, which keeps boxes[i] and paths[i]
            // together.
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_FALSE(box.Overlaps(boxes[i])) << path << " and " << paths[i];
            }
            boxes.push_back(box);
        }
    }

    // Must stay above menus_, which is initialized from it.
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
    // Compares addresses: the form has to hold the very field that was measured above, not just
    // one of the same type.
    EXPECT_EQ(form->_monthInputField,
              root_.Find(card + "BirthDate/MonthField")->GetComponent<engine::ui::InputField>());
    // The button is hidden here yet measured above, so its place stays free for when it is shown.
    EXPECT_FALSE(form->_removeButton->GetGameObject().ActiveSelf()) << "a new profile's form";
}

TEST_F(ProfilePagesTest, EveryAvatarOnThePickerHasExactlyItsOwnRecord) {
    ShowPage(MenuType::Avatar);
    const auto* picker = root_.Find("Avatar")->GetComponent<AvatarMenu>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->_avatarButtons.size(), 8u);
    std::vector<std::string> paths;
    for (const auto& choice : picker->_avatarButtons) {
        // Goes from picture to record and back to the picture, so a lookup that ends at another
        // avatar's record fails.
        const auto avatar = DataManager::Instance()->GetAvatarForSprite(choice.picture);
        ASSERT_NE(avatar, nullptr) << choice.picture;
        EXPECT_EQ(avatar->SpritePath(), choice.picture) << "no name holds another";
        paths.push_back("Avatar/Grid/" + choice.button->GetGameObject().Name());
    }
    ExpectTouchable(paths);
}

TEST_F(ProfilePagesTest, TheListAndTheDeletionHaveTheirButtons) {
    ShowPage(MenuType::ProfileSelection);
    // Each page is measured in a call of its own, since controls of different pages may share a
    // place.
    ExpectTouchable({"ProfileSelection/BackButton", "ProfileSelection/NewProfileButton"});
    ShowPage(MenuType::ProfileDeletion);
    ExpectTouchable({"ProfileDeletion/BackButton", "ProfileDeletion/DeleteButton"});
}

}  // namespace
}  // namespace tovik
