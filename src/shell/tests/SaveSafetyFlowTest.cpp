/*
 * Checks that profiles survive restarts, crashes, odd files, a full disk and a broken data folder.
 * The tests prepare the folder through SaveProfiles or by writing files directly, launch the app
 * on it, act through scripts and then compare the bytes on disk and the manager's state. The
 * current child is stored as a place in the folder's raw listing order, so several tests read that
 * order themselves with ListingOrder. Files are prepared while the app is closed, except where a
 * change during the run is the point of the test.
 */
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "src/profiles/PlayerJson.h"
#include "src/profiles/RecordFile.h"
#include "src/profiles/SaveGameManager.h"
#include "src/profiles/nrbf/NrbfString.h"
#include "src/root/LoadingManager.h"
#include "src/shell/tests/PracticeGame.h"
#include "src/shell/tests/ScenarioFixture.h"

namespace tovik::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* kNoticeCard = "App/SaveNotice/Screen/Card";
constexpr const char* kForm = "Menus/ProfileCreation";

// The fixed part has 35 characters, so with n the id has the 36 that ListingOrder expects. Ids
// differ in their last character alone.
std::string Id(char n) {
    return std::string("6a1c0f3e-2b7d-4c59-9e84-d03f5a7b2c1") + n;
}

// A file that cannot be opened gives no bytes, so comparing with earlier contents also notices a
// file that has gone.
Bytes FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The profile ids in the order the folder lists them, read as any program would read them.
std::vector<std::string> ListingOrder(const fs::path& players) {
    std::vector<std::string> ids;
    DIR* folder = ::opendir(players.c_str());
    // A folder that does not exist yet counts as having no profiles.
    if (folder == nullptr) {
        return ids;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        // An id of 36 characters plus the 9 of "_data.txt" makes 45. The exact length leaves out
        // copies such as "_data - Copy.txt" and names ending in ".tmp".
        if (name.size() == 36 + 9 && name.ends_with("_data.txt")) {
            ids.push_back(name.substr(0, 36));
        }
    }
    ::closedir(folder);
    return ids;
}

// The index is a place in ListingOrder, counted from zero: for the third listed child the stored
// text is {"_currentPlayerIndex":2}, wrapped as an encoded string. The stream is a temporary, so
// the file is closed when the statement ends.
void WriteIndex(const fs::path& dataFolder, std::size_t index) {
    const Bytes bytes =
        nrbf::EncodeString(R"({"_currentPlayerIndex":)" + std::to_string(index) + "}");
    std::ofstream(dataFolder / "users.txt", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Every file of `from` as a second name in `to`: what the disk holds at this moment, files that
// are one file (a mark and the index it names) staying one. Made from the last listed to the
// first, so that a file system listing the newest first lists the copy in the same order.
void SnapshotByLinks(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    // The entries are gathered first because the folder iterator can only go forwards, and the
    // copy needs them backwards.
    std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(from), {});
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const fs::path target = to / fs::relative(entry->path(), from);
        // Going backwards, a file comes before the folder that holds it, so its parent is made
        // here. A folder that is already there is no error.
        fs::create_directories(entry->is_directory() ? target : target.parent_path());
        if (!entry->is_directory()) {
            // A link shares its contents with the original: the snapshot keeps the old state as
            // long as later saves replace files by name and do not rewrite them in place. Both
            // folders must be on the same file system.
            fs::create_hard_link(entry->path(), target);
        }
    }
}

class SaveSafetyFlowTest : public ScenarioTest {
protected:
    fs::path Players() const { return dataFolder_ / "players"; }
    fs::path PlayerFile(char n) const { return Players() / (Id(n) + "_data.txt"); }

    // Asks for the manager on each call, so a test that quits and launches again gets the one of
    // the running app and not a stale pointer.
    SaveGameManager& Saves() {
        SaveGameManager* saves = SaveGameManager::Instance();
        EXPECT_NE(saves, nullptr);
        return *saves;
    }

    std::string CurrentName() { return Saves().CurrentPlayer()->Name(); }

    // Gives an empty text when the label is not found, so a check for a non-empty name also fails
    // if the home screen has no label.
    std::u32string NameShown() {
        const auto* label = App().GetApp().Engine().Scenes().FindObject("Menus/Main/TopBar/Label");
        return label == nullptr
                   ? U""
                   : label->GetComponent<engine::ui::Text>()->GetRichText().Characters();
    }

    // Ana, Leo and Zoe on the device; the one last in folder order is current. Its name.
    std::string ThreeChildrenWithTheLastCurrent() {
        // SaveProfiles closes the app before returning, so nothing writes over the index set
        // below.
        SaveProfiles({ChildProfile("Ana", Id('1')), ChildProfile("Leo", Id('2')),
                      ChildProfile("Zoe", Id('3'))});
        const std::vector<std::string> order = ListingOrder(Players());
        // With three files the last place is 2. The list must not be empty, since size() - 1 would
        // then wrap around.
        WriteIndex(dataFolder_, order.size() - 1);
        const std::string last = order.back();
        return last == Id('1') ? "Ana" : last == Id('2') ? "Leo" : "Zoe";
    }

    // The notice of a first launch tapped away, then on to the profile form.
    void DismissTheNoticeForTheForm() {
        Script(std::string("tap ") + kNoticeCard + "/OkButton");
        Script(R"(
            back
            wait-until menu ProfileCreation within 2
        )");
    }

    // Starts the practice game directly, without the menus. The play saves before it begins its
    // ending, so by the time LevelCompleted is seen a save has been tried.
    void PlayOneRound() {
        LoadingManager::LoadWithLoadingScene(std::string(PracticeGame::kSceneName), "main");
        Script(R"(
            wait-until scene practice within 5
            wait-until event LevelCompleted within 15
        )");
    }

    // The text goes into the script as it stands, so a name with a space would need quotes of its
    // own.
    void Fill(const std::string& field, const std::string& text) {
        Script("tap " + std::string(kForm) + "/Card/" + field + "\ntype " + text);
    }

    // From the form of a first launch or the list's new-profile button to the new child.
    void SubmitChild(const std::string& name, const std::string& after) {
        // The menu that follows depends on the way in: a first launch goes on to Main, the profile
        // list comes back to ProfileSelection. The caller names it in after.
        Fill("Name/NameField", name);
        Script("tap " + std::string(kForm) + "/SubmitButton\nwait 0.3");
        Script(R"(
            wait-until menu Avatar within 2
            tap Menus/Avatar/Grid/AvatarFox
            wait-until menu )" +
               after + " within 3");
    }
};

TEST_F(SaveSafetyFlowTest, DeletingTheLastChildAndRestartingOpensOnTheFirstChild) {
    const std::string last = ThreeChildrenWithTheLastCurrent();
    Launch();
    Script("wait-until menu Main within 3");
    // Makes sure the app really opened on the last place; otherwise deleting the current child
    // would not test the end of the list.
    ASSERT_EQ(CurrentName(), last);
    DeleteCurrentChildThroughTheForm();
    Quit();

    Launch();
    Script("wait-until menu Main within 3");
    // The deleted child held place 2, and the two left hold 0 and 1. An index kept unchanged would
    // point past the end, so the start must fall back to place 0.
    ASSERT_EQ(Saves().UsersData().Players().size(), 2u);
    EXPECT_EQ(Saves().CurrentPlayer(), Saves().UsersData().Players()[0]) << "the first child";
    EXPECT_NE(CurrentName(), last);
    EXPECT_FALSE(NameShown().empty()) << "the home screen names a child";
}

TEST_F(SaveSafetyFlowTest, ACrashBetweenANewChildsFileAndTheUsersFileKeepsTheChildChosenBefore) {
    const std::string chosen = ThreeChildrenWithTheLastCurrent();
    Launch();
    Script("wait-until menu Main within 3");
    // What the disk holds when the app dies right after the new child's file appeared.
    engine::testing::TempFolder snapshot;
    const fs::path crashed = snapshot.Root() / "data";
    bool taken = false;
    // The callback runs during a save, after profile files are written. It uses local variables by
    // reference, so the app is closed before they go away.
    Saves().OnProfilesWritten.Subscribe([&] {
        // Three children plus Mia make four files. The flag keeps the first such moment, because
        // later saves would already include the new index.
        if (!taken && ListingOrder(Players()).size() == 4) {
            taken = true;
            SnapshotByLinks(dataFolder_, crashed);
        }
    });
    OpenFromSideBar("ProfilesButton", "ProfileSelection");
    Script(R"(
        tap Menus/ProfileSelection/NewProfileButton
        wait-until menu ProfileCreation within 2
    )");
    SubmitChild("Mia", "ProfileSelection");
    EXPECT_EQ(CurrentName(), "Mia");
    Quit();
    // Without the snapshot the rest would open an empty folder and say nothing about the crash.
    ASSERT_TRUE(taken);

    // Settings reads dataFolder_ at each launch, so the next one opens the snapshot.
    dataFolder_ = crashed;
    Launch();
    Script("wait-until menu Main within 3");
    EXPECT_EQ(Saves().UsersData().Players().size(), 4u) << "nothing lost";
    EXPECT_EQ(CurrentName(), chosen) << "the child chosen before, not another";
    // The first start may itself write the folder, so a second one checks that the choice is still
    // kept.
    Quit();
    Launch();
    Script("wait-until menu Main within 3");
    EXPECT_EQ(CurrentName(), chosen) << "and so on every later start";
}

TEST_F(SaveSafetyFlowTest, AFolderWrittenByAnotherProgramOpensOnTheChildItsIndexNames) {
    // Written by hand, as any program that follows the format would write it.
    for (const auto& [n, name] :
         {std::pair{'1', "Ana"}, {'2', "Leo"}, {'3', "Zoe"}, {'4', "Mia"}}) {
        // Just two fields are written, so the app has to open a profile that lacks the others.
        const Bytes bytes =
            nrbf::EncodeString(R"({"_uniqueId":")" + Id(n) + R"(","_name":")" + name + R"("})");
        data_.Write("players/" + Id(n) + "_data.txt", bytes);
    }
    // The order is taken once, before the first launch, and used for all four rounds.
    const std::vector<std::string> order = ListingOrder(Players());
    for (const auto& [n, name] :
         {std::pair{'1', "Ana"}, {'2', "Leo"}, {'3', "Zoe"}, {'4', "Mia"}}) {
        SCOPED_TRACE(name);
        // Turns an id into its place: if the listing is 3, 1, 4, 2, Leo with id 2 gets index 3.
        WriteIndex(dataFolder_, std::ranges::find(order, Id(n)) - order.begin());
        Launch();
        Script("wait-until menu Main within 3");
        EXPECT_EQ(CurrentName(), name);
        Quit();
    }
}

TEST_F(SaveSafetyFlowTest, PlantedFilesNeitherHangTheAppNorSteerItsWrites) {
    const fs::path outside = data_.Root() / "outside";
    // Opening a pipe can block until another process opens its other end, which is how a planted
    // one could hang the app. The links lead to names that do not exist in the outside folder, so
    // writing through them would create a file there.
    const struct {
        const char* name;
        // Run after the profile is saved, because several cases need the players' folder or the
        // child's file to exist.
        std::function<void()> plant;
        // Main means the child is read despite the planted file; ProfileInfo means the app starts
        // as if there were no child.
        const char* firstMenu;
    } cases[] = {
        {"a pipe at a temporary name",
         [&] { ::mkfifo((PlayerFile('1').string() + ".tmp").c_str(), 0600); }, "Main"},
        {"a folder at a temporary name",
         [&] { fs::create_directories(PlayerFile('1').string() + ".0123456789ab.tmp"); }, "Main"},
        {"a link at a temporary name",
         [&] { fs::create_symlink(outside / "profile", PlayerFile('1').string() + ".tmp"); },
         "Main"},
        {"a pipe at the analytics log",
         [&] { ::mkfifo((dataFolder_ / "analytics.jsonl").c_str(), 0600); }, "Main"},
        {"a link at the analytics log",
         [&] { fs::create_symlink(outside / "analytics.jsonl", dataFolder_ / "analytics.jsonl"); },
         "Main"},
        {"a copy of the profile",
         [&] { fs::copy_file(PlayerFile('1'), Players() / (Id('1') + "_data - Copy.txt")); },
         "Main"},
        {"a link at the players' folder",
         [&] {
             // The real folder moves outside and a link takes its place, so the child's file is
             // among the outside files compared at the end.
             fs::rename(Players(), outside / "players");
             fs::create_directory_symlink(outside / "players", Players());
         },
         "ProfileInfo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty data folder, which also removes what the case before
        // planted there.
        fs::remove_all(dataFolder_);
        fs::create_directories(outside);
        SaveProfiles({ChildProfile("Ana", Id('1'))});
        c.plant();
        // Taken after planting and before the launch, so a difference later can only come from the
        // app's run.
        std::vector<std::pair<fs::path, Bytes>> outsideFiles;
        for (const auto& entry : fs::recursive_directory_iterator(outside)) {
            if (entry.is_regular_file()) {
                outsideFiles.emplace_back(entry.path(), FileBytes(entry.path()));
            }
        }
        Launch();
        Script(std::string("wait-until menu ") + c.firstMenu + " within 3");
        const bool readsTheChild = std::string(c.firstMenu) == "Main";
        if (readsTheChild) {
            EXPECT_EQ(Saves().UsersData().Players().size(), 1u) << "the child appears once";
            // The new name is in memory alone until the round saves it, so finding it in the file
            // proves that a write went through.
            Saves().CurrentPlayer()->SetName("Ana Maria");
        }
        PlayOneRound();
        Quit();
        if (readsTheChild) {
            PlayerData stored;
            EXPECT_EQ(DecodeRecordFile(FileBytes(PlayerFile('1')), stored), "");
            EXPECT_EQ(stored.Name(), "Ana Maria") << "the play was saved in the child's file";
        }
        for (const auto& [path, bytes] : outsideFiles) {
            EXPECT_EQ(FileBytes(path), bytes) << "nothing written outside: " << path;
        }
        EXPECT_FALSE(fs::exists(outside / "profile"));
        EXPECT_FALSE(fs::exists(outside / "analytics.jsonl"));
    }
}

TEST_F(SaveSafetyFlowTest, AFullDiskShowsTheNoticeOnceLosesNothingAndTheNextSaveWritesTheChild) {
    SaveProfiles({ChildProfile("Ana", Id('1'))});
    // The contents before the failing saves, compared later to show that a failed save leaves the
    // old file untouched.
    const Bytes stored = FileBytes(PlayerFile('1'));
    Launch();
    Script("wait-until menu Main within 3");
    Script(std::string("expect inactive ") + kNoticeCard);
    Saves().CurrentPlayer()->SetName("Ana Maria");

    // Every write of a file fails, as on a full disk.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // The old limit is kept because it applies to the whole process, test output files included.
    // With the signal ignored, a write over the limit returns an error and does not end the
    // process.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 0. Lowering the hard one as well could not be undone by an
    // ordinary user.
    const rlimit full{0, limit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
    PlayOneRound();
    // The game goes on to its next play by itself, so a second save fails too and can show whether
    // the problem is reported twice.
    Script("wait-until event LevelCompleted count 2 within 15");
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The signal is restored after the limit, so no write can meet the limit with the default
    // action, which ends the process.
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(Saves().Problems(), std::vector<SaveProblem>{SaveProblem::SaveFailed})
        << "two failed saves, told once";
    Script(std::string("expect active ") + kNoticeCard);
    EXPECT_EQ(FileBytes(PlayerFile('1')), stored) << "the old file is whole";
    Script(std::string("tap ") + kNoticeCard + "/OkButton\nexpect inactive " + kNoticeCard);
    // The third play is the first to save with the limit lifted.
    Script("wait-until event LevelCompleted count 3 within 15");
    PlayerData saved;
    EXPECT_EQ(DecodeRecordFile(FileBytes(PlayerFile('1')), saved), "");
    EXPECT_EQ(saved.Name(), "Ana Maria") << "the next save wrote it";
    EXPECT_EQ(ListingOrder(Players()).size(), 1u);
    // Counts whatever is in the folder, including names that ListingOrder passes over.
    EXPECT_EQ(std::distance(fs::directory_iterator(Players()), fs::directory_iterator()), 1)
        << "no temporary file left";
}

TEST_F(SaveSafetyFlowTest, AnUnwritableDataFolderIsToldAtStartAndTheChildIsKeptForTheSession) {
    // A plain file on the path makes it impossible to create anything below it, even for a user
    // whom folder permissions would not stop.
    dataFolder_ = data_.Write("tovik", "a file where the data folder should be");
    // Capturing begins before the launch because the message is logged during the start.
    engine::LogCapture log;
    Launch();
    Script(std::string("wait-until menu ProfileInfo within 3\nexpect active ") + kNoticeCard);
    EXPECT_TRUE(log.Contains("Tovik cannot keep the children's progress in its data folder " +
                             dataFolder_.string()));
    DismissTheNoticeForTheForm();
    SubmitChild("Ana", "Main");
    EXPECT_EQ(NameShown(), U"Ana") << "kept in memory for the session";
    // Adding the child tries to save again, yet the list still holds the one problem found at the
    // start.
    EXPECT_EQ(Saves().Problems(), std::vector<SaveProblem>{SaveProblem::FolderUnwritable})
        << "the failing saves are not told again";
    Script(std::string("expect inactive ") + kNoticeCard);

    // With the file gone the path is free, and the save of the next round has to create the
    // folders and write the child kept in memory.
    fs::remove(dataFolder_);
    PlayOneRound();
    EXPECT_EQ(ListingOrder(Players()).size(), 1u) << "once the folder is fixed, the next save";
}

TEST_F(SaveSafetyFlowTest, AnUnreadableProfileIsToldAndANewChildNeverWritesOverIt) {
    const Bytes broken = {'n', 'o', 't', ' ', 'a', ' ', 's', 't', 'r', 'e', 'a', 'm'};
    // The name fits the profile pattern, so the app takes it for a profile and ListingOrder counts
    // it.
    data_.Write("players/" + Id('1') + "_data.txt", broken);
    Launch();
    Script(std::string("wait-until menu ProfileInfo within 3\nexpect active ") + kNoticeCard);
    DismissTheNoticeForTheForm();
    SubmitChild("Ana", "Main");
    EXPECT_EQ(FileBytes(PlayerFile('1')), broken);
    // The broken file and the new child's own file: the new child got another id and so another
    // name.
    EXPECT_EQ(ListingOrder(Players()).size(), 2u);
}

}  // namespace
}  // namespace tovik::testing
