/*
 * Runs the profile screens together: form, avatar picker, deletion and selection work on one menu
 * manager and one SaveGameManager, which writes to a temporary folder. A test opens a screen,
 * raises button clicks, lets the menus settle and then compares three things: the menu that is
 * current, the profiles in memory and the files on disk. The tests mainly guard when a profile may
 * change: typed values stay in the form until a valid submit, and a new profile joins the list
 * once its avatar is picked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataFolder.h"
#include "engine/core/Template.h"
#include "engine/core/tests/TempFolder.h"
#include "engine/services/Localization.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "src/content/ContentKinds.h"
#include "src/content/DataManager.h"
#include "src/menus/AvatarMenu.h"
#include "src/menus/ProfileDeletionMenu.h"
#include "src/menus/ProfileMenu.h"
#include "src/menus/ProfileMenuData.h"
#include "src/menus/ProfileSelectionMenu.h"
#include "src/menus/UIProfile.h"
#include "src/menustack/tests/MenuTest.h"
#include "src/profiles/ProfileFolder.h"
#include "src/profiles/ProfileId.h"
#include "src/profiles/SaveGameManager.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::ui::Button;
using engine::ui::InputField;
using engine::ui::Toggle;

// The last month the form accepts as a birth date, so the year 2031 in the validation test lies in
// the future.
constexpr CalendarMonth kToday{2026, 5};
// Endings of asset names: "Fox" loads "Tovik/Avatar/AvatarFox".
constexpr const char* kAvatarNames[] = {"Fox",   "Panda", "Tiger",  "Frog",
                                        "Koala", "Lion",  "Rabbit", "Bear"};

// Raises the event itself instead of going through the pointer, so visibility has to be checked
// separately with IsShown. A failed assertion leaves this helper but not the calling test.
void Click(Button* button) {
    ASSERT_NE(button, nullptr);
    button->OnClick.Raise();
}

bool IsShown(const engine::Component* component) {
    return component->GetGameObject().ActiveSelf();
}

// The main scene's profile screens over a real profile folder and the app's own avatars, with
// plain recording menus for the home screen and the information page.
class ProfileScreensTest : public testing::MenuTest {
protected:
    // The folder is set before SetUp creates the SaveGameManager and loads from it. The destructor
    // resets it in its body, while data_ still exists, so the setting does not outlive the
    // temporary folder.
    ProfileScreensTest() { engine::assets::SetPersistentDataFolder(data_.Root()); }
    ~ProfileScreensTest() override { engine::assets::SetPersistentDataFolder({}); }

    void SetUp() override {
        MenuTest::SetUp();
        saves_ = &scene_.CreateObject("Saves").AddComponent<SaveGameManager>();
        // The temporary folder is still empty, so each test starts without profiles.
        saves_->LoadData();
        auto& catalogue = scene_.CreateObject("DataManager").AddComponent<DataManager>();
        for (const char* name : kAvatarNames) {
            auto avatar = assets_.Load<AvatarData>(std::string("Tovik/Avatar/Avatar") + name);
            // A missing avatar ends the set-up here, before the screens are built.
            ASSERT_NE(avatar, nullptr) << name;
            catalogue._avatars.push_back(std::move(avatar));
        }
        AddMenu(MenuType::Main, "Main");
        AddMenu(MenuType::ProfileInfo, "ProfileInfo");
        BuildForm();
        BuildAvatarPicker();
        deletion_ =
            &AddMenuOf<ProfileDeletionMenu>(MenuType::ProfileDeletion, "ProfileDeletion", nullptr);
        deletion_->_deleteButton =
            &deletion_->GetGameObject().CreateChild("DeleteButton").AddComponent<Button>();
        BuildSelection();
        // The frame comes after all the screens are built and their references set.
        Frames(1);
    }

    // Builds the form's controls by hand under one panel and hands them to the menu. The small
    // lambdas return pointers to components that belong to the panel's children, so the form owns
    // none of them.
    void BuildForm() {
        form_ = &AddMenuOf<ProfileMenu>(MenuType::ProfileCreation, "ProfileCreation", nullptr);
        GameObject& panel = form_->GetGameObject();
        const auto field = [&panel](const char* name) {
            return &panel.CreateChild(name).AddComponent<InputField>();
        };
        form_->_nameInputField = field("Name");
        form_->_monthInputField = field("Month");
        form_->_yearInputField = field("Year");
        form_->_zipInputField = field("Zip");
        form_->_emailInputField = field("Email");
        const auto group = [&panel](const char* name) {
            return &panel.CreateChild(name).AddComponent<engine::ui::ToggleGroup>();
        };
        const auto toggle = [&panel](const char* name, engine::ui::ToggleGroup* in) {
            Toggle& made = panel.CreateChild(name).AddComponent<Toggle>();
            made.SetGroup(in);
            return &made;
        };
        auto* gender = group("Gender");
        // Both gender toggles may be off, which is how an undefined gender is shown. Language and
        // music do not ask for this.
        gender->SetAllowSwitchOff(true);
        form_->_genderBoyToggle = toggle("Boy", gender);
        form_->_genderGirlToggle = toggle("Girl", gender);
        auto* language = group("Language");
        form_->_languageEnToggle = toggle("English", language);
        form_->_languageEsToggle = toggle("Spanish", language);
        auto* music = group("Music");
        form_->_musicOnToggle = toggle("MusicOn", music);
        form_->_musicOffToggle = toggle("MusicOff", music);
        auto* prompt = group("Prompt");
        // A profile may have neither audio nor text prompts, so this group may be all off as well.
        prompt->SetAllowSwitchOff(true);
        form_->_promptAudioToggle = toggle("Audio", prompt);
        form_->_promptTextToggle = toggle("Text", prompt);
        form_->_promptBothToggle = toggle("Both", prompt);
        form_->_headerText = &panel.CreateChild("Header");
        GameObject& error = panel.CreateChild("Error");
        error.AddComponent<engine::ui::Text>();
        form_->_errorText = &error.AddComponent<ui::LocalizedText>();
        const auto button = [&panel](const char* name) {
            return &panel.CreateChild(name).AddComponent<Button>();
        };
        form_->_submitButton = button("Submit");
        form_->_removeButton = button("Remove");
        form_->_avatarButton = button("Avatar");
        form_->_infoButton = button("Info");
        // Replaces the form's source of the current date, so that the date checks give the same
        // result on any day.
        form_->_today = [] { return kToday; };
    }

    void BuildAvatarPicker() {
        avatar_ = &AddMenuOf<AvatarMenu>(MenuType::Avatar, "Avatar", nullptr);
        GameObject& panel = avatar_->GetGameObject();
        for (const char* picture : {"🦊", "🐼", "🐯"}) {
            // Pairs a button with the picture text that ends up as the profile's avatar path.
            avatar_->_avatarButtons.push_back(
                {&panel.CreateChild(picture).AddComponent<Button>(), picture});
        }
        avatar_->_headerText = &panel.CreateChild("Header");
    }

    void BuildSelection() {
        selection_ = &AddMenuOf<ProfileSelectionMenu>(MenuType::ProfileSelection,
                                                      "ProfileSelection", nullptr);
        selection_->_profileParent = &selection_->GetGameObject().CreateChild("List");
        // The callback builds one tile from an empty object and puts the button on the tile's
        // root.
        selection_->_profileTemplate.emplace("Tile", [](GameObject& root) {
            auto& tile = root.AddComponent<UIProfile>();
            tile._selectionButton = &root.AddComponent<Button>();
        });
    }

    // A picture that is not among the three choices clicks nothing, so a mistyped one shows up in
    // the caller's later checks and not here.
    void PickAvatar(const std::string& picture) {
        for (const auto& choice : avatar_->_avatarButtons) {
            if (choice.picture == picture) {
                Click(choice.button);
            }
        }
        Settle();
    }

    // Adds a profile and saves it, so that it exists in memory and on disk. The last character
    // completes a 36-character id; it must be a hexadecimal digit and differ between the profiles
    // of one test, because the file's path comes from the id. The returned pointer shares the
    // listed object, so a test sees what the form stores in it.
    std::shared_ptr<PlayerData> SavedProfile(const std::string& name, char idEnd) {
        auto player = std::make_shared<PlayerData>();
        player->SetUniqueId(std::string("3f2b8c1e-9d4a-4e7b-8a61-0c5d2e9f7b1") + idEnd);
        player->SetName(name);
        player->SetAvatarPath("🦊");
        saves_->UsersData().AddPlayer(player);
        saves_->SaveData();
        return player;
    }

    // A null player sends no data at all, which opens the form for a new profile; otherwise the
    // form edits the given one.
    void ShowForm(std::shared_ptr<PlayerData> player) {
        manager_.ShowMenu(MenuType::ProfileCreation,
                          player ? std::make_shared<ProfileMenuData>(std::move(player)) : nullptr);
        Settle();
    }

    // Uses the path without a check, so the player must have an id for which PlayerFilePath gives
    // one.
    fs::path FileOf(const PlayerData& player) const {
        return *PlayerFilePath(PlayersFolder(data_.Root()), player.UniqueId());
    }

    // Reads raw bytes, so two results are equal just when the files are identical. A file that
    // cannot be opened gives an empty text.
    std::string FileText(const PlayerData& player) const {
        std::ifstream in(FileOf(player), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A folder that was not created yet counts as empty.
    bool NoProfileFiles() const {
        const fs::path folder = PlayersFolder(data_.Root());
        return !fs::exists(folder) || fs::is_empty(folder);
    }

    const std::vector<std::shared_ptr<PlayerData>>& Players() const {
        return saves_->UsersData().Players();
    }

    // Keeps the order of the tiles, so a comparison checks the order as well as the names.
    std::vector<std::string> TileNames() const {
        std::vector<std::string> names;
        for (const UIProfile* tile : selection_->Profiles()) {
            names.push_back(tile->Player()->Name());
        }
        return names;
    }

    engine::testing::TempFolder data_;
    engine::assets::AssetDatabase assets_{fs::path(TOVIK_CONTENT_DIR) / "assets", ContentKinds()};
    SaveGameManager* saves_ = nullptr;
    ProfileMenu* form_ = nullptr;
    AvatarMenu* avatar_ = nullptr;
    ProfileDeletionMenu* deletion_ = nullptr;
    ProfileSelectionMenu* selection_ = nullptr;
};

TEST_F(ProfileScreensTest, ANewProfileIsAddedAndSavedOnlyOnceItsAvatarIsChosen) {
    ShowForm(nullptr);
    EXPECT_FALSE(form_->IsEditing());
    EXPECT_TRUE(form_->_headerText->ActiveSelf()) << "the device has no profile yet";
    EXPECT_FALSE(IsShown(form_->_avatarButton));
    EXPECT_FALSE(IsShown(form_->_removeButton));
    EXPECT_TRUE(form_->_promptAudioToggle->IsOn());
    form_->_nameInputField->SetText("Ana", true);
    form_->_monthInputField->SetText("3", true);
    form_->_yearInputField->SetText("2020", true);

    // Submitting a new profile moves on to the picker but stores nothing; the picked avatar is
    // what completes it.
    Click(form_->_submitButton);
    Settle();
    EXPECT_EQ(CurrentName(), "Avatar");
    // The form is not kept below the picker, so going back could not return to it.
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Main"});
    EXPECT_TRUE(Players().empty()) << "not in the list before its avatar";
    EXPECT_TRUE(NoProfileFiles());
    EXPECT_TRUE(avatar_->_headerText->ActiveSelf());
    avatar_->HandleBack();
    Settle();
    EXPECT_EQ(CurrentName(), "Avatar") << "back does not skip the picture";

    PickAvatar("🐼");
    EXPECT_EQ(CurrentName(), "Main");
    ASSERT_EQ(Players().size(), 1u);
    const PlayerData& added = *Players().front();
    EXPECT_EQ(added.Name(), "Ana");
    EXPECT_EQ(added.BirthdayMonth(), 3);
    EXPECT_EQ(added.BirthdayYear(), 2020);
    EXPECT_EQ(added.AvatarPath(), "🐼");
    EXPECT_TRUE(IsProfileId(added.UniqueId())) << added.UniqueId();
    // Compares addresses: the current player is the listed object itself, not an equal copy.
    EXPECT_EQ(saves_->CurrentPlayer().get(), &added);
    EXPECT_TRUE(fs::exists(FileOf(added)));
}

TEST_F(ProfileScreensTest, TheInformationPageLeavesANewProfileNewWithWhatWasTyped) {
    ShowForm(nullptr);
    form_->_nameInputField->SetText("Ana", true);
    form_->_genderGirlToggle->SetIsOn(true);
    // The back button is pressed with values already typed, and the later checks find them
    // unchanged.
    Click(form_->_backButton);
    Settle();
    EXPECT_EQ(CurrentName(), "ProfileCreation") << "back never leaves the form";

    Click(form_->_infoButton);
    Settle();
    EXPECT_EQ(CurrentName(), "ProfileInfo");
    // Returning from the information page shows the form again without new data, and it has to
    // keep both the typed values and its state as a new profile.
    manager_.CurrentMenu()->HandleBack();
    Settle();
    EXPECT_EQ(CurrentName(), "ProfileCreation");
    EXPECT_EQ(form_->_nameInputField->GetText(), "Ana");
    EXPECT_TRUE(form_->_genderGirlToggle->IsOn());
    EXPECT_FALSE(form_->IsEditing());
    EXPECT_FALSE(IsShown(form_->_removeButton));
    EXPECT_TRUE(Players().empty());

    Click(form_->_submitButton);
    Settle();
    EXPECT_EQ(CurrentName(), "Avatar") << "still a new profile";
    PickAvatar("🦊");
    ASSERT_EQ(Players().size(), 1u);
    EXPECT_EQ(Players().front()->Gender(), Gender::Female);
}

TEST_F(ProfileScreensTest, NothingTypedReachesTheProfileOrItsFileBeforeSubmitValidates) {
    const auto ana = SavedProfile("Ana", '1');
    // The file's content before any editing; the comparisons below show that no exit and no failed
    // submit wrote to it.
    const std::string savedFile = FileText(*ana);
    ShowForm(ana);
    EXPECT_TRUE(form_->IsEditing());
    EXPECT_TRUE(IsShown(form_->_avatarButton));
    EXPECT_TRUE(IsShown(form_->_removeButton));
    EXPECT_FALSE(form_->_headerText->ActiveSelf());

    struct Exit {
        Button* button;
        const char* screen;
    };
    // Each row leaves the form by another button after typing a new name. On every return the form
    // must still show "Bea", while the profile and its file still say "Ana".
    for (const Exit exit :
         {Exit{form_->_infoButton, "ProfileInfo"}, Exit{form_->_removeButton, "ProfileDeletion"},
          Exit{form_->_avatarButton, "Avatar"}}) {
        form_->_nameInputField->SetText("Bea", true);
        Click(exit.button);
        Settle();
        ASSERT_EQ(CurrentName(), exit.screen);
        EXPECT_EQ(ana->Name(), "Ana") << exit.screen;
        EXPECT_EQ(FileText(*ana), savedFile) << exit.screen;
        // The picker is left by choosing a picture, the other two screens by going back. The
        // chosen tiger is held by the form until the submit at the end of the test.
        if (manager_.CurrentMenu() == avatar_) {
            EXPECT_FALSE(avatar_->_headerText->ActiveSelf());
            PickAvatar("🐯");
            EXPECT_EQ(ana->AvatarPath(), "🦊") << "the picture waits for the submit too";
        } else {
            manager_.CurrentMenu()->HandleBack();
            Settle();
        }
        ASSERT_EQ(CurrentName(), "ProfileCreation") << exit.screen;
        EXPECT_EQ(form_->_nameInputField->GetText(), "Bea") << exit.screen;
    }

    // This address has no dot, so the submit fails and the name typed earlier must not be stored
    // either.
    form_->_emailInputField->SetText("bea@example", true);
    Click(form_->_submitButton);
    Settle();
    EXPECT_EQ(CurrentName(), "ProfileCreation");
    EXPECT_TRUE(IsShown(form_->_errorText));
    EXPECT_EQ(ana->Name(), "Ana");
    EXPECT_EQ(FileText(*ana), savedFile);

    form_->_emailInputField->SetText("bea@example.org", true);
    Click(form_->_submitButton);
    Settle();
    EXPECT_EQ(CurrentName(), "Main") << "an edit skips the avatar picker";
    ASSERT_EQ(Players().size(), 1u);
    EXPECT_EQ(ana->Name(), "Bea");
    EXPECT_EQ(ana->Email(), "bea@example.org");
    // The picture chosen before the failed submit is still held and is stored along with the other
    // fields.
    EXPECT_EQ(ana->AvatarPath(), "🐯");
    EXPECT_NE(FileText(*ana), savedFile);
}

TEST_F(ProfileScreensTest, ValidationDecidesOnTheKeyWhateverTheTranslationsAndCorrections) {
    // A language with no texts at all: every error shows its key.
    const engine::services::Localization untranslated(
        std::map<std::string, engine::services::TermTable, std::less<>>{{"English", {}}});
    ShowForm(nullptr);
    struct Case {
        const char* name;
        const char* month;
        const char* year;
        const char* error;
    };
    for (const Case c :
         {Case{"", "", "", "ERROR_NAME"}, Case{"Ana", "13", "2020", "ERROR_BIRTHDATE"},
          Case{"Ana", "1", "2031", "ERROR_BIRTHDATE"},
          Case{"Ana", "3", "abc", "ERROR_BIRTHDATE"}}) {
        // What the correction shows is typed over before the submit.
        form_->_yearInputField->SetText("2020", true);
        form_->_monthInputField->SetText("1", true);
        // Puts a valid, corrected date in place first. The raw texts set afterwards do not end an
        // edit, so the submit has to judge what stands in the fields: month 13 must fail and not
        // pass as 12.
        form_->HandleBirthdayValidation();
        form_->_nameInputField->SetText(c.name, true);
        form_->_monthInputField->SetText(c.month, true);
        form_->_yearInputField->SetText(c.year, true);
        Click(form_->_submitButton);
        Settle();
        EXPECT_EQ(CurrentName(), "ProfileCreation") << c.error;
        EXPECT_TRUE(IsShown(form_->_errorText)) << c.error;
        // Compares the key and not the shown text, so the check does not depend on any
        // translation.
        EXPECT_EQ(form_->_errorText->Key(), c.error);
    }
    EXPECT_TRUE(Players().empty());

    // The last row left "abc" in the year. Ending the edit turns it into the earliest year, 1896,
    // and hides the error line.
    form_->_yearInputField->Focus();
    form_->_yearInputField->EndEdit();
    EXPECT_EQ(form_->_yearInputField->GetText(), "1896") << "the end of an edit corrects";
    EXPECT_FALSE(IsShown(form_->_errorText));
}

TEST_F(ProfileScreensTest, DeletingEmptiesTheStackAndLeadsToTheRemainingProfiles) {
    const auto ana = SavedProfile("Ana", '1');
    SavedProfile("Bea", '2');
    // Opening the form first puts a screen that holds this profile below the deletion screen,
    // which is the entry the deletion has to remove.
    ShowForm(ana);
    Click(form_->_removeButton);
    Settle();
    ASSERT_EQ(CurrentName(), "ProfileDeletion");

    Click(deletion_->_deleteButton);
    Settle();
    EXPECT_EQ(CurrentName(), "ProfileSelection");
    EXPECT_TRUE(StackNames().empty()) << "the form cannot be reached to store it again";
    ASSERT_EQ(Players().size(), 1u);
    EXPECT_EQ(Players().front()->Name(), "Bea");
    // The test still holds the deleted player, so its id can be used to look for the file.
    EXPECT_FALSE(fs::exists(FileOf(*ana)));
    EXPECT_EQ(TileNames(), std::vector<std::string>{"Bea"});
}

TEST_F(ProfileScreensTest, DeletingTheOnlyProfileLeadsToAnEmptyList) {
    const auto ana = SavedProfile("Ana", '1');
    // Opens the deletion screen without the form, so the profile to delete comes from the menu
    // data alone.
    manager_.ShowMenu(MenuType::ProfileDeletion, std::make_shared<ProfileMenuData>(ana));
    Settle();
    Click(deletion_->_deleteButton);
    Settle();
    EXPECT_EQ(CurrentName(), "ProfileSelection");
    EXPECT_TRUE(Players().empty());
    EXPECT_TRUE(selection_->Profiles().empty());
}

TEST_F(ProfileScreensTest, AFormWhoseProfileWasDeletedMeanwhileStartsANewOne) {
    const auto ana = SavedProfile("Ana", '1');
    ShowForm(ana);
    Click(form_->_infoButton);
    Settle();
    // Deletes the profile through the manager while the information page covers the form, so the
    // form can find out only when it is shown again.
    saves_->DeletePlayer(ana);
    manager_.CurrentMenu()->HandleBack();
    Settle();
    ASSERT_EQ(CurrentName(), "ProfileCreation");
    EXPECT_FALSE(form_->IsEditing());
    EXPECT_EQ(form_->HeldProfile(), nullptr);
    EXPECT_TRUE(form_->_nameInputField->GetText().empty());

    // The submit after this has to go through the picker like any new profile; writing to the old
    // object would bring a deleted profile back.
    form_->_nameInputField->SetText("Ana", true);
    Click(form_->_submitButton);
    Settle();
    PickAvatar("🦊");
    ASSERT_EQ(Players().size(), 1u);
    // The old object is still held by the test, so the two ids can be compared although the name
    // is the same.
    EXPECT_NE(Players().front()->UniqueId(), ana->UniqueId()) << "a new profile, not the old one";
}

TEST_F(ProfileScreensTest, TheListFollowsTheUsersOrderAndAChoiceIsSavedAtOnce) {
    for (const auto& [name, idEnd] : {std::pair{"Ana", '1'}, {"Bea", '2'}, {"Cai", '3'}}) {
        SavedProfile(name, idEnd);
    }
    // The saves above may have written this file already. Removing it means that finding it at the
    // end proves the choice wrote it.
    fs::remove(data_.Root() / kSaveFileName);
    manager_.ShowMenu(MenuType::ProfileSelection);
    Settle();
    // The list is opened twice with another menu in between, so tiles left over from the first
    // opening would show up as more than three children.
    manager_.ShowMenu(MenuType::Main);
    Settle();
    manager_.ShowMenu(MenuType::ProfileSelection);
    Settle();
    ASSERT_EQ(TileNames(), (std::vector<std::string>{"Ana", "Bea", "Cai"}));
    EXPECT_EQ(selection_->_profileParent->ChildCount(), 3u) << "no tile is left from before";
    // The tiles must also stand in this order among the parent's children, not just in the menu's
    // own list.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(&selection_->_profileParent->Child(i),
                  &selection_->Profiles()[i]->GetGameObject());
    }

    Click(selection_->Profiles()[1]->_selectionButton);
    Settle();
    EXPECT_EQ(CurrentName(), "Main");
    // Indexes start at 0, so the second tile, "Bea", is player 1.
    EXPECT_EQ(saves_->UsersData().CurrentPlayerIndex(), 1);
    EXPECT_TRUE(fs::exists(data_.Root() / kSaveFileName)) << "saved with the choice";
}

}  // namespace
}  // namespace tovik
