/*
 * Walks the ways of a parent: creating, editing and deleting children, resetting skills, and
 * passing the adult check in front of a link. Helpers tap and type by object path, and
 * CreateFirstChild takes a first launch to the home screen for the tests that begin with one new
 * child. Whatever has to last is read again after a restart or after quitting and launching, or is
 * counted as files in the players folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/profiles/SaveGameManager.h"
#include "src/shell/tests/ScenarioFixture.h"
#include "src/ui/LocalizedText.h"

namespace tovik::testing {
namespace {

constexpr const char* kForm = "Menus/ProfileCreation";

class ParentsFlowTest : public ScenarioTest {
protected:
    // The key of the form's error line while it shows, else "".
    std::string ErrorShown() {
        const auto* error =
            App().GetApp().Engine().Scenes().FindObject(std::string(kForm) + "/Error");
        // The line can be in the scene and yet hidden, and that counts as no error.
        if (error == nullptr || !error->ActiveInHierarchy()) {
            return "";
        }
        // Returns on the first localized text found; the loop only serves to fall through to the
        // empty string when there is none.
        for (const auto* text : error->GetComponentsInChildren<ui::LocalizedText>()) {
            return text->Key();
        }
        return "";
    }

    // Types behind what the field already holds and clears nothing: CreateFirstChild enters the
    // mail address in two parts this way. The text runs to the end of its script line, so it must
    // not contain a line break.
    void Fill(const std::string& field, const std::string& text) {
        Script("tap " + std::string(kForm) + "/Card/" + field + "\ntype " + text);
    }

    void Submit() { Script("tap " + std::string(kForm) + "/SubmitButton\nwait 0.3"); }

    std::size_t ProfileFiles() const {
        const auto players = data_.Root() / "players";
        // Before the first child is stored there may be no folder, and a directory iterator throws
        // on a missing path.
        if (!std::filesystem::exists(players)) {
            return 0;
        }
        // Counts the entries from the first to the default iterator, which marks the end; the
        // tests expect one entry per child.
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(players),
                                                      std::filesystem::directory_iterator()));
    }

    // From a first launch to the home screen: the information page, the form with its three
    // complaints one by one, then a valid child, then the avatar.
    void CreateFirstChild() {
        Launch();
        Script(R"(
            wait-until menu ProfileInfo within 3
            back
            wait-until menu ProfileCreation within 2
        )");
        // The untouched form complains about the name first. Each later submit settles one
        // complaint and meets the next, so the order of these checks is fixed: name, birth date,
        // mail.
        Submit();
        EXPECT_EQ(ErrorShown(), "ERROR_NAME");
        Fill("Name/NameField", "Ana");
        Fill("BirthDate/MonthField", "3");
        Submit();
        EXPECT_EQ(ErrorShown(), "ERROR_BIRTHDATE") << "a month without a year";
        Fill("BirthDate/YearField", "2023");
        Fill("Email/EmailField", "ana-at-home");
        Submit();
        EXPECT_EQ(ErrorShown(), "ERROR_EMAIL");
        EXPECT_EQ(ProfileFiles(), 0u) << "nothing stored while the form complains";
        Fill("Email/EmailField", "@home.org");
        Submit();
        Script(R"(
            wait-until menu Avatar within 2
            tap Menus/Avatar/Grid/AvatarFox
            wait-until menu Main within 3
        )");
    }
};

TEST_F(ParentsFlowTest, AFirstLaunchLeadsThroughTheFormAndTheAvatarToTheChildsHomeScreen) {
    CreateFirstChild();
    EXPECT_EQ(ProfileFiles(), 1u);
    // 32 hexadecimal digits and four hyphens make 36 characters, the same form as the ids written
    // out in the tests.
    EXPECT_EQ(SaveGameManager::Instance()->CurrentPlayer()->UniqueId().size(), 36u);
    Script(R"(
        expect text Menus/Main/TopBar/Label Ana
        expect profile Ana email ana-at-home@home.org
        expect profile Ana birthdayMonth 3
        expect profile Ana birthdayYear 2023
        expect profile Ana avatarPath 🦊
    )");
}

TEST_F(ParentsFlowTest, TheChosenChildSurvivesARestartAndDeletingAChildRemovesItForGood) {
    CreateFirstChild();
    // A second child, through the list's new-profile button; the picker leads back to the list.
    OpenFromSideBar("ProfilesButton", "ProfileSelection");
    Script(R"(
        tap Menus/ProfileSelection/NewProfileButton
        wait-until menu ProfileCreation within 2
    )");
    // A name is enough. The form accepts an empty birth date and an empty mail address; what it
    // refuses is a half-given date or an incomplete address.
    Fill("Name/NameField", "Leo");
    Submit();
    Script(R"(
        wait-until menu Avatar within 2
        tap Menus/Avatar/Grid/AvatarPanda
        wait-until menu ProfileSelection within 3
        back
        wait-until menu Main within 3
    )");
    EXPECT_EQ(ProfileFiles(), 2u);
    EXPECT_EQ(SaveGameManager::Instance()->CurrentPlayer()->Name(), "Leo");

    // The label is compared once with the name the app gives for its current child and once with
    // the written name, so a wrong child and a wrong label both show up.
    Script(R"(
        restart
        wait-until menu Main within 3
        let N = child-name
        expect text Menus/Main/TopBar/Label $N
        expect text Menus/Main/TopBar/Label Leo
    )");

    // Deleting Leo from the form.
    DeleteCurrentChildThroughTheForm();
    Script("back\nwait 1");
    // Three places must agree after the deletion: the file is gone, the list holds one child, and
    // the remaining child has become the current one.
    EXPECT_EQ(ProfileFiles(), 1u);
    EXPECT_EQ(SaveGameManager::Instance()->UsersData().Players().size(), 1u);
    EXPECT_EQ(SaveGameManager::Instance()->CurrentPlayer()->Name(), "Ana");
}

TEST_F(ParentsFlowTest, EditingTheLanguageSwitchesTheInterfaceToSpanishForGood) {
    CreateFirstChild();
    OpenFromSideBar("EditProfileButton", "ProfileCreation");
    Script(R"(
        tap Menus/ProfileCreation/Card/Language/Spanish
    )");
    // Tapping the language only selects it in the form; the home screen is checked after this
    // submit.
    Submit();
    // The choice is on the device and survives a restart.
    Script(R"(
        wait-until menu Main within 3
        expect language Spanish
        expect profile Ana language 34
        restart
        wait-until menu Main within 3
        expect language Spanish
    )");
    // Looks up a real word after the restart, so the Spanish texts must be in use and not just the
    // language's name.
    EXPECT_EQ(App().GetApp().Localization().Get("MENU_PLAY"), "Jugar");
}

TEST_F(ParentsFlowTest, ResettingASkillOrEverySkillIsSavedAtOnce) {
    auto child = ChildProfile("Ana", "0f8fad5b-d9cb-469f-a165-70867728950e");
    // Both skills get points, so the first reset can show that it leaves the other skill alone.
    child->AddGameScore(GameSkill::MatchingLetterShapes, true, 100);
    child->AddGameScore(GameSkill::Rhyming, true, 100);
    SaveProfiles({child});
    const std::string row = "Menus/Report/Scroll/List/GAME_BALLOONS_MatchingLetterShapes";

    Launch();
    OpenFromSideBar("ReportButton", "Report");
    Script("tap " + row + R"(/ResetButton
        wait-until menu ReportDeletion within 2
        tap Menus/ReportDeletion/DeleteButton
        wait 1
    )");
    Quit();  // straight after: the reset must already be on the device
    Launch();
    Script("wait-until menu Main within 3");
    // This player belongs to the new launch, so the score is what was stored and not what the old
    // run had in memory.
    EXPECT_EQ(
        SaveGameManager::Instance()->CurrentPlayer()->GetScore(GameSkill::MatchingLetterShapes), 0);
    EXPECT_GT(SaveGameManager::Instance()->CurrentPlayer()->GetScore(GameSkill::Rhyming), 0)
        << "only that skill";

    // Rhyming still has its points here, which gives the reset of all skills something to clear.
    OpenFromSideBar("ReportButton", "Report");
    Script(R"(
        tap Menus/Report/ResetAllButton
        wait-until menu ReportDeletion within 2
        tap Menus/ReportDeletion/DeleteButton
        wait 1
    )");
    Quit();
    Launch();
    Script("wait-until menu Main within 3");
    EXPECT_EQ(SaveGameManager::Instance()->CurrentPlayer()->GetScore(GameSkill::Rhyming), 0);
}

TEST_F(ParentsFlowTest, ALinkOnAnInformationPageOpensOnlyAfterTheAdultCheck) {
    SaveProfiles({ChildProfile("Ana", "0f8fad5b-d9cb-469f-a165-70867728950e")});
    Launch();
    OpenFromSideBar("AboutButton", "About");
    // Where the text lays out its first link.
    const auto* body = App().GetApp().Engine().Scenes().FindObject("Menus/About/Card/Text");
    ASSERT_NE(body, nullptr);
    auto* text = body->GetComponent<engine::ui::Text>();
    const auto* rect = body->GetComponent<engine::ui::RectTransform>();
    const auto links = text->Layout().LinkRectangles(0);
    // The rectangle at index 0 is used below, so the test stops here if the link was not laid out.
    ASSERT_FALSE(links.empty());
    const engine::render::Rect area = rect->DisplayRect();
    // The link's corners are measured from the top left of the text's area, and half their sum is
    // the link's middle. With corners (10, -30) and (50, -10) the middle is (30, -20); in an area
    // with x 100 and top 400 that gives (130, 380).
    const engine::Vec2 inText =
        engine::Vec2{area.x, area.Top()} + (links[0].bottomLeft + links[0].topRight) * 0.5f;
    // The pointer works in screen positions, while the text is laid out on the canvas.
    const engine::Vec2 onScreen = rect->GetCanvas()->CanvasToScreen(inText);
    const auto tapTheLink = [&] {
        Target().PointerDown(onScreen);
        Target().PointerUp(onScreen);
        Script("wait-until menu Hyperlink within 2\nwait 0.5");
    };
    const auto answer = [this](const std::string& year) {
        Script(
            "tap Menus/Hyperlink/Month\ntype 1\ntap Menus/Hyperlink/Day\ntype 1\ntap "
            "Menus/Hyperlink/Year\ntype " +
            year + "\ntap Menus/Hyperlink/SubmitButton\nwait 0.5");
    };
    // Fixes the day so that the ages do not grow with the calendar: someone born on the first of
    // January 2016 is 10 on it, someone born in 1980 is 46.
    Script("today 2026-06-15");
    tapTheLink();
    answer("2016");
    EXPECT_TRUE(openedUrls_.empty()) << "a child's birth date opens nothing";
    Script("expect menu Hyperlink\nback\nwait-until menu About within 2\nwait 0.5");
    // Opened again, the check starts from empty fields.
    tapTheLink();
    answer("1980");
    // Exactly one entry: the refused answer added nothing, and the accepted one opened the link
    // once.
    EXPECT_EQ(openedUrls_, std::vector<std::string>{"https://www.who.int/"});
}

}  // namespace
}  // namespace tovik::testing
