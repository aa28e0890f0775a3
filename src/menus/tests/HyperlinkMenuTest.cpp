/*
 * Drives the link menu from opening to submit: a test shows it with a link record, types a birth
 * date, raises the submit button's click and then reads the current menu, the error line and the
 * addresses passed to the opener. The opener is a recorder, so no browser starts. Settle runs
 * between an action and the checks on the current menu.
 */
#include "src/menus/HyperlinkMenu.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/menus/tests/LinkRecords.h"
#include "src/menustack/tests/MenuTest.h"

namespace tovik {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// The youngest birth date that passes on this day is 15 June 2008; 16 June 2008 is one day short
// of eighteen years.
constexpr std::chrono::year_month_day kToday = 2026y / 6 / 15;

// The link menu over a main menu, its fields typed by the tests, on a fixed day, with a
// browser that records what it is asked to open.
class HyperlinkMenuTest : public testing::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        AddMenu(MenuType::Main, "Main");
        engine::GameObject& root = canvasObject_.CreateChild("Hyperlink");
        Place(root, {0, 0}, {1, 1}, {0, 0});
        auto& animator = root.AddComponent<engine::anim::Animator>(menuController_);
        menu_ = &root.AddComponent<HyperlinkMenu>();
        menu_->_animator = &animator;
        menu_->_menuType = MenuType::Hyperlink;
        // Replaces the menu's source of the current date, so that ages do not shift with the day
        // of the run.
        menu_->_today = [] { return kToday; };
        menu_->_monthInputField = &AddField(root, "Month");
        menu_->_dayInputField = &AddField(root, "Day");
        menu_->_yearInputField = &AddField(root, "Year");
        engine::GameObject& error = root.CreateChild("Error");
        Place(error, {0, 0}, {0, 0}, {100, 100});
        menu_->_errorText = &error.AddComponent<engine::ui::Text>();
        engine::GameObject& submit = root.CreateChild("Submit");
        Place(submit, {0, 0}, {0, 0}, {100, 100});
        menu_->_submitButton = &submit.AddComponent<engine::ui::Button>();
        // This menu is built by hand, so it is entered in the manager's list here. The frame runs
        // last, once all the references above are set.
        manager_._menus.push_back(menu_);
        Frames(1);
    }

    static engine::ui::InputField& AddField(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = parent.CreateChild(name);
        Place(object, {0, 0}, {0, 0}, {100, 100});
        auto& field = object.AddComponent<engine::ui::InputField>();
        field.SetContentType(engine::ui::ContentType::IntegerNumber);
        return field;
    }

    void Open(const std::string& link) {
        manager_.ShowMenu(MenuType::Hyperlink, testing::LinkRecord(tree_, "Site", link));
        Settle();
        ASSERT_EQ(CurrentName(), "Hyperlink");
    }

    // Sets the texts without ending an edit. A test that wants the correction to run calls Focus
    // and EndEdit itself.
    void Type(const std::string& month, const std::string& day, const std::string& year) {
        menu_->_monthInputField->SetText(month, false);
        menu_->_dayInputField->SetText(day, false);
        menu_->_yearInputField->SetText(year, false);
    }

    Strings Fields() const {
        return {menu_->_monthInputField->GetText(), menu_->_dayInputField->GetText(),
                menu_->_yearInputField->GetText()};
    }

    bool ErrorShown() const { return menu_->_errorText->GetGameObject().ActiveSelf(); }

    void Submit() {
        menu_->_submitButton->OnClick.Raise();
        Settle();
    }

    testing::ContentTestTree tree_;
    Strings opened_;
    // Reports success for every address. It writes to opened_, which is declared before it and is
    // therefore destroyed after it.
    engine::services::UrlOpener opener_{[this](const std::string& url) {
        opened_.push_back(url);
        return true;
    }};
    HyperlinkMenu* menu_ = nullptr;
};

TEST_F(HyperlinkMenuTest, OpensTheLinkForAnAdultAndCloses) {
    Open("https://example.org/parents");
    EXPECT_FALSE(ErrorShown());
    Type("6", "15", "2008");
    Submit();
    EXPECT_EQ(opened_, Strings{"https://example.org/parents"});
    EXPECT_EQ(CurrentName(), "Main");
}

TEST_F(HyperlinkMenuTest, KeepsAnyoneYoungerOrAnIncompleteDateWithTheErrorLine) {
    // In order: one day too young, a missing day, a year before the earliest accepted one, and a
    // year in the future.
    for (const Strings& typed : {Strings{"6", "16", "2008"}, Strings{"6", "", "1990"},
                                 Strings{"1", "1", "1899"}, Strings{"1", "1", "3000"}}) {
        Open("https://example.org");
        Type(typed[0], typed[1], typed[2]);
        Submit();
        EXPECT_TRUE(ErrorShown()) << typed[0] << "/" << typed[1] << "/" << typed[2];
        EXPECT_EQ(CurrentName(), "Hyperlink");
        // Closes the menu so that the next row opens it anew; the list of opened addresses is
        // checked once, after all rows.
        menu_->HandleBack();
        Settle();
    }
    EXPECT_EQ(opened_, Strings{});
}

TEST_F(HyperlinkMenuTest, RefusesAnAddressThatIsNotOnTheWeb) {
    Open("file:///sdcard/photos");
    // This date is old enough, so the refusal can come from the address alone.
    Type("1", "1", "1980");
    const engine::LogCapture log;
    Submit();
    EXPECT_EQ(opened_, Strings{});
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(HyperlinkMenuTest, CorrectsTheFieldsWhenAnEditEnds) {
    Open("https://example.org");
    // Ending the edit of the day corrects the month as well: 13 becomes 12. With the year still
    // empty there is no birth date yet.
    Type("13", "31", "");
    menu_->_dayInputField->Focus();
    menu_->_dayInputField->EndEdit();
    EXPECT_EQ(Fields(), (Strings{"12", "31", ""}));
    EXPECT_EQ(menu_->Birthdate(), std::nullopt);

    // The year completes the date and lowers the day's ceiling: 31 February 2023 becomes the 28th.
    Type("2", "31", "2023");
    menu_->_yearInputField->Focus();
    menu_->_yearInputField->EndEdit();
    EXPECT_EQ(Fields(), (Strings{"2", "28", "2023"}));
    EXPECT_EQ(menu_->Birthdate(), 2023y / 2 / 28);
}

TEST_F(HyperlinkMenuTest, StartsAfreshEachTimeItOpens) {
    Open("https://example.org");
    // A complete date that is one day too young leaves both a birth date and an error line behind,
    // which the next opening has to clear.
    Type("6", "16", "2008");
    Submit();
    ASSERT_TRUE(ErrorShown());
    ASSERT_NE(menu_->Birthdate(), std::nullopt);
    menu_->HandleBack();
    Settle();

    Open("https://example.org/other");
    EXPECT_EQ(Fields(), (Strings{"", "", ""}));
    EXPECT_EQ(menu_->Birthdate(), std::nullopt);
    EXPECT_FALSE(ErrorShown());
    Submit();
    EXPECT_EQ(opened_, Strings{}) << "the earlier date must not carry over";
}

TEST_F(HyperlinkMenuTest, TakesOnlyLinkRecordsAsData) {
    menu_->SetData(testing::LinkRecord(tree_, "Site", "https://example.org"));
    ASSERT_NE(menu_->Hyperlink(), nullptr);
    // Data of another kind clears the link held before instead of leaving it in place.
    menu_->SetData(MakeData());
    EXPECT_EQ(menu_->Hyperlink(), nullptr);
}

}  // namespace
}  // namespace tovik
