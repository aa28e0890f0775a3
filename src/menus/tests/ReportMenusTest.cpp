/*
 * Drives the report, information and deletion menus through the menu manager, over a catalogue
 * written as JSON and a profile kept on disk. SetUp prepares the catalogue, then the saves with
 * one current child, then the menus. A typical test adds scores, opens the report, raises button
 * clicks and reads the rows, with Settle after a change of menu so that the change is finished
 * before anything is checked. The tests that erase scores also restart the save manager, so that
 * they compare what was written and not only what is in memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/core/Template.h"
#include "engine/core/tests/TempFolder.h"
#include "engine/ui/Text.h"
#include "src/content/DataManager.h"
#include "src/content/tests/ContentTestTree.h"
#include "src/menus/ReportDeletionMenu.h"
#include "src/menus/ReportInfoMenu.h"
#include "src/menus/ReportMenu.h"
#include "src/menus/UISkillReport.h"
#include "src/menustack/tests/MenuTest.h"
#include "src/profiles/CalendarMonth.h"
#include "src/profiles/SaveGameManager.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using engine::GameObject;

constexpr const char* kProfileId = "3f2b8c1e-9d4a-4e7b-8a61-0c5d2e9f7b1a";

// Narrows each code point to one char, so the result is right for ASCII only; the keys and digits
// compared in these tests are ASCII.
std::string PlainText(const engine::ui::Text* text) {
    std::string plain;
    for (const char32_t c : text->GetRichText().Characters()) {
        plain += static_cast<char>(c);
    }
    return plain;
}

// The report, its information and deletion menus over a small catalogue: a letters game with a
// rhyming stage, and an emotions game that measures letters too. The current child is three
// years old this month; the profiles live in a temporary data folder.
class ReportMenusTest : public testing::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Set before StartSaves, so that the profiles are loaded from and saved to the temporary
        // folder.
        engine::assets::SetPersistentDataFolder(profiles_.Root());
        WriteCatalogue();
        StartSaves();
        auto player = std::make_shared<PlayerData>();
        player->SetUniqueId(kProfileId);
        // Counting back from the current month keeps the child exactly three whenever the tests
        // run. The expected "1 year above" and "2 years below" rest on that age.
        const CalendarMonth today = LocalCalendarMonth();
        player->SetBirthdayYear(today.year - 3);
        player->SetBirthdayMonth(today.month);
        saves_->UsersData().AddPlayer(player);
        // The temporary folder holds no profiles yet, so the player just added is at index 0.
        saves_->UsersData().SetCurrentPlayerIndex(0);
        BuildMenus();
    }
    // The folder is a setting outside the fixture, so it is reset here; otherwise a later test
    // would still point at this fixture's folder.
    void TearDown() override { engine::assets::SetPersistentDataFolder({}); }

    void WriteCatalogue() {
        tree_.Write("letters.json", R"({"kind": "SkillData", "_skill": "MatchingLetterShapes",
            "_nameKey": "SKILL_LETTERS", "_descriptionKey": "ABOUT_LETTERS",
            "_descriptionAudio": "VO_INTERFACE_REPORT_MATCHING_LETTER_SHAPES"})");
        tree_.Write("rhyming.json", R"({"kind": "SkillData", "_skill": "Rhyming"})");
        tree_.Write("emotions.json", R"({"kind": "SkillData", "_skill": "IdentifyingEmotions",
            "_nameKey": "SKILL_EMOTIONS"})");
        // Gives ages 2, 3 and 4 with minimum scores 5, 10 and 15, so a score of 15 just reaches
        // the level of age 4.
        for (int i = 0; i < 3; ++i) {
            tree_.Write("letters" + std::to_string(i) + ".json",
                        R"({"kind": "LevelData", "_age": )" + std::to_string(2 + i) +
                            R"(, "_minScoreRequirement": )" + std::to_string(5 * (i + 1)) + "}");
        }
        // Has no minimum score, so a score of 1 is enough to place the child at age 1.
        tree_.Write("feelings.json", R"({"kind": "LevelData", "_age": 1})");
        tree_.Write("lettersStage.json", R"({"kind": "StageData", "_skillData": "letters",
            "_levelData": ["letters0", "letters1", "letters2"]})");
        // Unlike the other two stages this one lists no levels, and its skill has no name key; the
        // report is expected to leave it out.
        tree_.Write("rhymingStage.json", R"({"kind": "StageData", "_skillData": "rhyming"})");
        tree_.Write("emotionsStage.json", R"({"kind": "StageData", "_skillData": "emotions",
            "_levelData": ["feelings"]})");
        tree_.Write("abc.json", R"({"kind": "GameDataABC", "_nameKey": "GAME_ABC",
            "_stageData": ["lettersStage", "rhymingStage"]})");
        // Puts emotions before letters, so the rows come out as letters, emotions, letters. Rows 0
        // and 2 therefore share one skill, which the reset test relies on.
        tree_.Write("faces.json", R"({"kind": "GameDataFaces", "_nameKey": "GAME_FACES",
            "_stageData": ["emotionsStage", "lettersStage"]})");
        auto& data = scene_.CreateObject("DataManager").AddComponent<DataManager>();
        // The order of this list is the catalogue order that the rows must follow.
        for (const char* game : {"abc", "faces"}) {
            auto loaded = tree_.Load<GameData>(game);
            ASSERT_NE(loaded, nullptr) << game;
            data._games.push_back(std::move(loaded));
        }
    }

    // Used for the first start and for each restart; saves_ then points at the newest manager.
    void StartSaves() {
        saves_ = &engine_.CreateObject("SaveGameManager").AddComponent<SaveGameManager>();
        saves_->LoadData();
    }

    // A new run of the app: whatever the report changed is only what reached the disk.
    PlayerData& RestartApp() {
        // The old manager is destroyed and a frame is run before the new one starts, so that the
        // two do not live side by side. A reference taken from Player() before this belongs to the
        // old run; use the returned one afterwards.
        Destroy(saves_->GetGameObject());
        Frames(1);
        StartSaves();
        EXPECT_NE(saves_->CurrentPlayer(), nullptr);
        return *saves_->CurrentPlayer();
    }

    // Needs a current player: the pointer is not checked here.
    PlayerData& Player() { return *saves_->CurrentPlayer(); }

    // Five successes in a row raise a score by 1 + 2 + 3 + 4 + 5.
    void Score(GameSkill skill, int successes) {
        for (int i = 0; i < successes; ++i) {
            // The run of successes builds up over the loop: one success gives a score of 1, five
            // give 15.
            Player().AddGameScoreAt(skill, true, 100, 0);
        }
    }

    // Sets by hand the references that the menus work with. The three menus share the canvas and
    // the animator controller but have their own panels and back buttons.
    void BuildMenus() {
        GameObject& reportRoot = Panel("Report");
        report_ = &reportRoot.AddComponent<ReportMenu>();
        Configure(*report_, MenuType::Report);
        GameObject& list = reportRoot.CreateChild("List");
        Place(list, {0, 0}, {1, 1}, {0, 0});
        report_->_reportParent = &list;
        report_->_resetAllButton = &Button(reportRoot, "ResetAll");
        // The template holds a function, and BuildRow fills in the parts of a row when one is
        // made. The lambda captures this, so the fixture must outlive every use of the template.
        report_->_reportTemplate.emplace("Row", [this](GameObject& row) { BuildRow(row); });

        GameObject& infoRoot = Panel("ReportInfo");
        info_ = &infoRoot.AddComponent<ReportInfoMenu>();
        Configure(*info_, MenuType::ReportInfo);
        info_->_gameTitle = &Localized(infoRoot, "Title");
        info_->_reportDescription = &Localized(infoRoot, "Description");

        GameObject& deletionRoot = Panel("ReportDeletion");
        deletion_ = &deletionRoot.AddComponent<ReportDeletionMenu>();
        Configure(*deletion_, MenuType::ReportDeletion);
        deletion_->_resetInfoText = &Localized(deletionRoot, "Info");
        deletion_->_deleteButton = &Button(deletionRoot, "Delete");
    }

    GameObject& Panel(const std::string& name) {
        GameObject& root = canvasObject_.CreateChild(name);
        Place(root, {0, 0}, {1, 1}, {0, 0});
        return root;
    }

    // Gives a menu its type, animator and back button and registers it. Tests open menus by type,
    // so a menu that skips this step cannot be reached through ShowMenu.
    void Configure(BaseMenu& menu, MenuType type) {
        menu._menuType = type;
        menu._animator =
            &menu.GetGameObject().AddComponent<engine::anim::Animator>(menuController_);
        menu._backButton = &Button(menu.GetGameObject(), "Back");
        manager_._menus.push_back(&menu);
    }

    // All buttons of a panel lie on the same spot. That does no harm, because the tests raise
    // OnClick directly and never press at a position.
    static engine::ui::Button& Button(GameObject& parent, const std::string& name) {
        GameObject& object = parent.CreateChild(name);
        Place(object, {0, 0}, {0, 0}, {100, 100});
        return object.AddComponent<engine::ui::Button>();
    }

    static ui::LocalizedText& Localized(GameObject& parent, const std::string& name) {
        GameObject& object = parent.CreateChild(name);
        // The Text comes first, so it is already on the object when LocalizedText is added.
        object.AddComponent<engine::ui::Text>();
        return object.AddComponent<ui::LocalizedText>();
    }

    static engine::ui::Text& Text(GameObject& parent, const std::string& name) {
        return parent.CreateChild(name).AddComponent<engine::ui::Text>();
    }

    void BuildRow(GameObject& root) {
        Place(root, {0, 1}, {1, 1}, {0, 300});
        GameObject& bar = root.CreateChild("Bar");
        Place(bar, {0, 0}, {1, 0}, {0, 40});
        GameObject& line = bar.CreateChild("Marker");
        auto& lineRect = Place(line, {0.5f, 0}, {0.5f, 1}, {8, 0});
        GameObject& details = root.CreateChild("Details");
        auto& row = root.AddComponent<UISkillReport>();
        row._evaluationLine = &lineRect;
        row._evaluationIcon = &line.CreateChild("Icon").AddComponent<engine::ui::Image>();
        row._skillName = &Localized(root, "Name");
        row._measurementText = &Text(details, "Measurement");
        row._ageLevelText = &Text(details, "AgeLevel");
        row._resetButton = &Button(root, "Reset");
        row._infoReportButton = &Button(root, "Info");
        row._expandButton = &Button(root, "Expand");
        row._detailsAnimator = &details.AddComponent<engine::anim::Animator>(menuController_);
    }

    // Scores and birth dates should be set before this call. A test that changes them while the
    // report is open has to show it again to see the new measurements.
    void OpenReport() {
        manager_.ShowMenu(MenuType::Report);
        Settle();
        ASSERT_EQ(manager_.CurrentMenu(), report_);
    }

    // Like the two helpers below, gives one entry per row in report order, so comparing the whole
    // vector checks the number of rows as well.
    std::vector<GameSkill> RowSkills() const {
        std::vector<GameSkill> skills;
        for (const UISkillReport* row : report_->Reports()) {
            skills.push_back(row->GetStageData()->Skill()->SkillType());
        }
        return skills;
    }

    std::vector<std::string> Measurements() const {
        std::vector<std::string> texts;
        for (const UISkillReport* row : report_->Reports()) {
            texts.push_back(PlainText(row->_measurementText));
        }
        return texts;
    }

    std::vector<bool> OpenDetails() const {
        std::vector<bool> open;
        for (const UISkillReport* row : report_->Reports()) {
            open.push_back(row->DetailsOpen());
        }
        return open;
    }

    engine::testing::TempFolder profiles_;
    testing::ContentTestTree tree_;
    // These four only point at components that belong to their game objects; RestartApp replaces
    // saves_.
    SaveGameManager* saves_ = nullptr;
    ReportMenu* report_ = nullptr;
    ReportInfoMenu* info_ = nullptr;
    ReportDeletionMenu* deletion_ = nullptr;
};

TEST_F(ReportMenusTest, EveryMeasuredStageOfEveryGameGetsARowInCatalogueOrder) {
    OpenReport();
    EXPECT_EQ(RowSkills(), (std::vector<GameSkill>{GameSkill::MatchingLetterShapes,
                                                   GameSkill::IdentifyingEmotions,
                                                   GameSkill::MatchingLetterShapes}))
        << "rhyming has no row; a skill of two games has two";
    // The order in the hierarchy is checked apart from the order of Reports(), since a row could
    // be listed correctly and still be placed elsewhere under the list.
    for (std::size_t i = 0; i < report_->Reports().size(); ++i) {
        EXPECT_EQ(report_->Reports()[i]->GetGameObject().SiblingIndex(), i);
    }

    // Shown again, the rows are made afresh rather than added to.
    manager_.ShowMenu(MenuType::ReportInfo, report_->Reports()[0]->GetStageData());
    Settle();
    report_->HandleBack();
    Settle();
    EXPECT_EQ(report_->Reports().size(), 3u);
    // Counting the children as well catches old row objects left under the list after Reports()
    // has been refilled.
    EXPECT_EQ(report_->_reportParent->ChildCount(), 3u);
}

TEST_F(ReportMenusTest, ARowSaysHowFarTheSkillIsFromTheChildsAgeAndPlacesItsMarker) {
    Score(GameSkill::MatchingLetterShapes, 5);
    ASSERT_EQ(Player().GetScore(GameSkill::MatchingLetterShapes), 15);
    Score(GameSkill::IdentifyingEmotions, 1);
    OpenReport();
    const auto& rows = report_->Reports();

    // Letters: score 15 selects the level of age 4, one year above a child of 3.
    EXPECT_EQ(PlainText(rows[0]->_measurementText), "1 MENU_YEARS_ABOVE_AGE");
    EXPECT_EQ(PlainText(rows[0]->_ageLevelText), "MENU_ABOVE_AGE");
    EXPECT_EQ(rows[0]->_skillName->Key(), "SKILL_LETTERS");
    // At age is the middle of the bar and a year is a tenth of it: 0.5 + 1 * 0.1 = 0.6. Both
    // anchors must move together, or the line would stretch.
    EXPECT_FLOAT_EQ(rows[0]->_evaluationLine->AnchorMin().x, 0.6f);
    EXPECT_FLOAT_EQ(rows[0]->_evaluationLine->AnchorMax().x, 0.6f);
    EXPECT_TRUE(rows[0]->_evaluationIcon->Enabled());

    // Emotions: its only level is of age 1, two years below; the mark stays but is not drawn.
    EXPECT_EQ(PlainText(rows[1]->_measurementText), "2 MENU_YEARS_BELOW_AGE");
    EXPECT_EQ(PlainText(rows[1]->_ageLevelText), "MENU_BELOW_AGE");
    // Age 1 against 3 is two years below: 0.5 - 2 * 0.1 = 0.3.
    EXPECT_FLOAT_EQ(rows[1]->_evaluationLine->AnchorMin().x, 0.3f);
    EXPECT_TRUE(rows[1]->_evaluationIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rows[1]->_evaluationIcon->Enabled());
}

TEST_F(ReportMenusTest, AChildWithoutBirthDateOrScoreIsNotMeasuredWhateverTheLevelsDone) {
    Score(GameSkill::MatchingLetterShapes, 5);
    Player().CompleteLevel(*tree_.Load<LevelData>("feelings"));
    // Year 0 and month 0 stand for no birth date. Letters keeps its score of 15, so only the
    // missing age can leave it unmeasured.
    Player().SetBirthdayYear(0);
    Player().SetBirthdayMonth(0);
    OpenReport();
    EXPECT_EQ(Measurements(), std::vector<std::string>(3, "MENU_NOT_MEASURED"));
    for (const UISkillReport* row : report_->Reports()) {
        EXPECT_EQ(PlainText(row->_ageLevelText), "");
        // Here the icon's whole object is off, whereas a row below age keeps the object active and
        // disables only the image.
        EXPECT_FALSE(row->_evaluationIcon->GetGameObject().ActiveSelf());
    }

    const CalendarMonth today = LocalCalendarMonth();
    Player().SetBirthdayYear(today.year - 3);
    Player().SetBirthdayMonth(today.month);
    // Fills the rows again with the birth date restored. Row 1 is emotions, which has a completed
    // level but still no score.
    report_->Show({});
    EXPECT_EQ(Measurements()[1], "MENU_NOT_MEASURED") << "a completed level without a score";
}

TEST_F(ReportMenusTest, OpeningOneRowsDetailsClosesTheOthers) {
    OpenReport();
    const auto& rows = report_->Reports();
    // The state is read right after each click, without Settle, so DetailsOpen must change at once
    // and not when an animation ends.
    rows[0]->_expandButton->OnClick.Raise();
    EXPECT_EQ(OpenDetails(), (std::vector<bool>{true, false, false}));
    rows[2]->_expandButton->OnClick.Raise();
    EXPECT_EQ(OpenDetails(), (std::vector<bool>{false, false, true}));
    // A second click on the open row closes it, and no other row opens in its place.
    rows[2]->_expandButton->OnClick.Raise();
    EXPECT_EQ(OpenDetails(), (std::vector<bool>{false, false, false}));
}

TEST_F(ReportMenusTest, ResettingOneSkillIsSavedAtOnceAndTheReportShowsItUnmeasured) {
    Score(GameSkill::MatchingLetterShapes, 5);
    Score(GameSkill::IdentifyingEmotions, 1);
    OpenReport();
    // Row 2 is the letters stage of the second game. The reset applies to the skill and not to the
    // stage, so row 0 must become unmeasured too.
    report_->Reports()[2]->_resetButton->OnClick.Raise();
    Settle();
    ASSERT_EQ(manager_.CurrentMenu(), deletion_);
    EXPECT_EQ(deletion_->GetSkillData()->SkillType(), GameSkill::MatchingLetterShapes);
    EXPECT_EQ(deletion_->_resetInfoText->Key(), "MENU_RESET_THIS_INFO");

    deletion_->_deleteButton->OnClick.Raise();
    Settle();
    EXPECT_EQ(manager_.CurrentMenu(), report_);
    EXPECT_EQ(Measurements(),
              (std::vector<std::string>{"MENU_NOT_MEASURED", "2 MENU_YEARS_BELOW_AGE",
                                        "MENU_NOT_MEASURED"}));

    // The test itself never asks for a save. That the emotions score of 1 comes back while letters
    // is 0 shows that confirming the deletion wrote the profile.
    const PlayerData& reloaded = RestartApp();
    EXPECT_EQ(reloaded.GetScore(GameSkill::MatchingLetterShapes), 0);
    EXPECT_EQ(reloaded.GetScore(GameSkill::IdentifyingEmotions), 1);
}

TEST_F(ReportMenusTest, ResettingEverySkillIsSavedAtOnceAndKeepsTheCompletedLevels) {
    Score(GameSkill::MatchingLetterShapes, 5);
    Score(GameSkill::IdentifyingEmotions, 1);
    // Completed levels are kept apart from scores, so this one has to survive the reset.
    Player().CompleteLevel(*tree_.Load<LevelData>("feelings"));
    OpenReport();
    report_->_resetAllButton->OnClick.Raise();
    Settle();
    ASSERT_EQ(manager_.CurrentMenu(), deletion_);
    EXPECT_TRUE(deletion_->ResetsAll());
    EXPECT_EQ(deletion_->_resetInfoText->Key(), "MENU_RESET_ALL_INFO");

    deletion_->_deleteButton->OnClick.Raise();
    Settle();
    EXPECT_EQ(manager_.CurrentMenu(), report_);
    EXPECT_EQ(Measurements(), std::vector<std::string>(3, "MENU_NOT_MEASURED"));

    const PlayerData& reloaded = RestartApp();
    // The entries themselves are gone, not just set to a score of 0.
    EXPECT_TRUE(reloaded.Reports().empty());
    EXPECT_EQ(reloaded.CompletedLevels(), std::vector<std::string>{"feelings"});
}

TEST_F(ReportMenusTest, EachMenuTakesOnlyItsOwnKindOfData) {
    const auto stage = tree_.Load<StageData>("lettersStage");
    const auto skill = stage->Skill();

    info_->SetData(stage);
    EXPECT_EQ(info_->GetStageData(), stage);
    EXPECT_EQ(info_->ReportAudio(), SoundName::VO_INTERFACE_REPORT_MATCHING_LETTER_SHAPES);
    EXPECT_EQ(info_->_gameTitle->Key(), "SKILL_LETTERS");
    EXPECT_EQ(info_->_reportDescription->Key(), "ABOUT_LETTERS");
    // Data of another kind must also clear the stage taken before; otherwise the menu would go on
    // describing the old skill.
    info_->SetData(skill);
    EXPECT_EQ(info_->GetStageData(), nullptr);
    EXPECT_EQ(info_->ReportAudio(), SoundName::NO_SOUND);

    deletion_->SetData(skill);
    EXPECT_EQ(deletion_->GetSkillData(), skill);
    EXPECT_FALSE(deletion_->ResetsAll());
    // Null is a request in its own right: it means every skill.
    deletion_->SetData(nullptr);
    EXPECT_EQ(deletion_->GetSkillData(), nullptr);
    EXPECT_TRUE(deletion_->ResetsAll());
    // Null and a stage both leave GetSkillData() null, so ResetsAll() is what tells "erase
    // everything" from "nothing usable was given".
    deletion_->SetData(stage);
    EXPECT_EQ(deletion_->GetSkillData(), nullptr);
    EXPECT_FALSE(deletion_->ResetsAll()) << "data of the wrong kind must not erase everything";

    // Confirmed with the wrong data, nothing is erased.
    Score(GameSkill::MatchingLetterShapes, 1);
    manager_.ShowMenu(MenuType::ReportDeletion, stage);
    Settle();
    deletion_->_deleteButton->OnClick.Raise();
    Settle();
    // The score of 1 is still there although the delete button was clicked.
    EXPECT_EQ(Player().GetScore(GameSkill::MatchingLetterShapes), 1);
}

}  // namespace
}  // namespace tovik
