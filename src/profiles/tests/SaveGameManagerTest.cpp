/*
 * Runs the save manager on a real temporary folder and checks what reaches the disk, what a
 * restart reads back, which events fire and what is logged. The fixture points the engine's
 * persistent data folder at that temporary folder, and its helpers build profiles and read files
 * back. A typical test calls Restart to get a loaded manager, adds profiles, saves, alters the
 * disk by hand and restarts again. The event counters and the captured log begin afresh at each
 * Restart, so what is expected after one concerns the new run alone.
 */
#include "src/profiles/SaveGameManager.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/core/tests/TempFolder.h"
#include "src/profiles/PlayerJson.h"
#include "src/profiles/RecordFile.h"
#include "src/profiles/SaveProblem.h"
#include "src/profiles/UsersJson.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A valid profile id ending in the hex digit `n`.
std::string Id(char n) {
    // The fixed part has 35 characters and `n` makes it 36, the length FolderOrder cuts from a
    // file name. The digit must be lowercase: Id('a') is a valid id, Id('A') is not.
    return std::string("3f2b8c1e-9d4a-4e7b-8a61-0c5d2e9f7b1") + n;
}

// A file that is missing or cannot be opened gives an empty result rather than a failure, so a
// comparison with expected bytes also covers the file's existence.
Bytes FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Wraps any text, faulty JSON included, in the string stream the record files use. A test can thus
// make a file whose outer layer decodes and whose text is then refused.
Bytes TextStream(std::string_view text) {
    return nrbf::EncodeString(text);
}

class SaveGameManagerTest : public engine::testing::EngineTest {
protected:
    // The folder is set before a test body can create a manager, so no load or save of a test
    // reaches the real data folder. The destructor clears it again while `data_` still exists,
    // since members are destroyed after the destructor's body.
    SaveGameManagerTest() { engine::assets::SetPersistentDataFolder(data_.Root()); }
    ~SaveGameManagerTest() override { engine::assets::SetPersistentDataFolder({}); }

    // Creates the manager without loading, so a test can look at the state before LoadData. The
    // handlers are attached here because an event raised before they subscribe would not be
    // counted.
    SaveGameManager& StartManager() {
        manager_ = &engine_.CreateObject("SaveGameManager").AddComponent<SaveGameManager>();
        manager_->OnDataLoaded.Subscribe([this] { ++loaded_; });
        manager_->OnDataSaved.Subscribe([this] { ++saved_; });
        return *manager_;
    }

    // A new run of the app: the old manager ends and a new one loads what is on the disk.
    SaveGameManager& Restart() {
        // The old manager must be gone before the next is created: a second one that finds the
        // place taken destroys its own object. The frame after Destroy lets the removal finish.
        if (manager_ != nullptr) {
            Destroy(manager_->GetGameObject());
            Frames(1);
        }
        // Cleared between the two runs, so that a load gives `loaded_` == 1 however many restarts
        // came before, and lines logged by the old manager are not taken for the new one's.
        loaded_ = 0;
        saved_ = 0;
        log_.Clear();
        StartManager().LoadData();
        return *manager_;
    }

    // Needs a manager, so Restart comes first. The returned pointer shares the object in the
    // manager's list: a change made through it is what the next SaveData writes. The id is not
    // checked here, which lets a test add one that cannot be a file name.
    std::shared_ptr<PlayerData> AddProfile(const std::string& id, const std::string& name) {
        auto player = std::make_shared<PlayerData>();
        player->SetUniqueId(id);
        player->SetName(name);
        manager_->UsersData().AddPlayer(player);
        return player;
    }

    std::vector<std::string> Names(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives entries in no specified order, so they are sorted to compare
        // with a fixed list. Folders are listed as well as files.
        std::ranges::sort(names);
        return names;
    }

    // The profile ids in the order the folder lists them, which the stored index counts in.
    std::vector<std::string> FolderOrder() const {
        // Left unsorted on purpose, unlike Names, because the place in this list is the value
        // under test. It holds for as long as the folder's entries stay the same.
        std::vector<std::string> ids;
        for (const auto& entry : fs::directory_iterator(Players())) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with("_data.txt")) {
                ids.push_back(name.substr(0, 36));
            }
        }
        return ids;
    }

    int StoredIndex() const {
        UsersData stored;
        // DecodeRecordFile returns the failure text, so an empty string means it succeeded. The
        // index is read from the disk, not from the manager, to show what the next run would find.
        EXPECT_EQ(DecodeRecordFile(FileBytes(data_.Root() / "users.txt"), stored), "");
        return stored.CurrentPlayerIndex();
    }

    // Keeps the order of the manager's list, so a comparison with several names also checks their
    // order.
    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (const auto& player : manager_->UsersData().Players()) {
            names.push_back(player->Name());
        }
        return names;
    }

    fs::path Players() const { return data_.Root() / "players"; }
    fs::path PlayerFile(char n) const { return Players() / (Id(n) + "_data.txt"); }

    engine::testing::TempFolder data_;
    engine::LogCapture log_;
    // Not owned: the component belongs to its game object, and Restart replaces the pointer. It
    // stays null in the tests that create their managers themselves.
    SaveGameManager* manager_ = nullptr;
    int loaded_ = 0;
    int saved_ = 0;
};

TEST_F(SaveGameManagerTest, TheFirstRunCreatesAnEmptyPlayersFolderAndReportsLoadedOnce) {
    SaveGameManager& manager = StartManager();
    EXPECT_FALSE(manager.IsLoaded());
    manager.LoadData();
    EXPECT_TRUE(manager.IsLoaded());
    EXPECT_EQ(loaded_, 1);
    EXPECT_TRUE(fs::is_directory(Players()));
    EXPECT_TRUE(fs::is_empty(Players()));
    EXPECT_FALSE(fs::exists(data_.Root() / "users.txt"));
    EXPECT_TRUE(manager.UsersData().Players().empty());
    // With no profiles there is still a current player to dereference, equal to a default
    // PlayerData, so callers need no null check on a first run.
    EXPECT_EQ(*manager.CurrentPlayer(), PlayerData());
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SaveGameManagerTest, SavedProfilesComeBackInFolderOrderWithTheCurrentIndex) {
    Restart();
    AddProfile(Id('2'), "Luis");
    const auto ana = AddProfile(Id('1'), "Ana");
    AddProfile(Id('3'), "Zoe");
    ana->AddGameScoreAt(GameSkill::Rhyming, true, 10, 412.5f);
    // This index counts in the order of adding, where Luis is first. The stored one counts in the
    // folder's order: if the folder lists the ids ending in 1, 2, 3, then 0 in memory becomes 1 in
    // users.txt.
    manager_->UsersData().SetCurrentPlayerIndex(0);  // Luis
    manager_->SaveData();
    EXPECT_EQ(saved_, 1);
    // The index is stored as the next load will count it: in the folder's own order.
    const std::vector<std::string> order = FolderOrder();
    // Worked out from the folder as it is now, since the order depends on the file system and a
    // fixed number would fail on some machines.
    const int luisPlace = static_cast<int>(std::ranges::find(order, Id('2')) - order.begin());
    EXPECT_EQ(FileBytes(data_.Root() / "users.txt"),
              TextStream(R"({"_currentPlayerIndex":)" + std::to_string(luisPlace) + "}"));
    EXPECT_EQ(FileBytes(PlayerFile('1')), EncodeRecordFile(*ana));
    EXPECT_EQ(Names(Players()),
              (std::vector<std::string>{Id('1') + "_data.txt", Id('2') + "_data.txt",
                                        Id('3') + "_data.txt"}));

    Restart();
    const auto& players = manager_->UsersData().Players();
    ASSERT_EQ(players.size(), 3u);
    for (std::size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(players[i]->UniqueId(), order[i]);
    }
    EXPECT_EQ(manager_->CurrentPlayer()->Name(), "Luis") << "the chosen child, after a restart";
    // The projection is applied through the shared pointers, so the search compares ids although
    // the list holds pointers. `ana` is still the object of the earlier run, kept alive by the
    // test, which makes the comparison below one between saved and loaded data.
    const auto loadedAna = std::ranges::find(players, Id('1'), &PlayerData::UniqueId);
    ASSERT_NE(loadedAna, players.end());
    EXPECT_EQ(**loadedAna, *ana);
    EXPECT_EQ(loaded_, 1);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SaveGameManagerTest, AFileThatAlreadyHoldsTheProfileIsLeftAlone) {
    Restart();
    AddProfile(Id('1'), "Ana");
    const auto luis = AddProfile(Id('2'), "Luis");
    manager_->SaveData();
    // The inode number tells a file that was replaced from one left in place, which equal contents
    // could not show. A replacement is written beside the old file and then takes its name, so the
    // two exist together and must differ in number.
    struct stat before[2];
    ASSERT_EQ(::stat(PlayerFile('1').c_str(), &before[0]), 0);
    ASSERT_EQ(::stat(PlayerFile('2').c_str(), &before[1]), 0);

    luis->SetName("Luis Miguel");
    manager_->SaveData();
    struct stat after[2];
    ASSERT_EQ(::stat(PlayerFile('1').c_str(), &after[0]), 0);
    ASSERT_EQ(::stat(PlayerFile('2').c_str(), &after[1]), 0);
    EXPECT_EQ(after[0].st_ino, before[0].st_ino) << "unchanged: not written again";
    EXPECT_NE(after[1].st_ino, before[1].st_ino) << "changed: replaced by a new file";
    EXPECT_EQ(FileBytes(PlayerFile('2')), EncodeRecordFile(*luis));
}

// A save skips a child whose data and file are as it left them; a file that anything else has
// touched since must still be put right.
TEST_F(SaveGameManagerTest, AFileTouchedSinceTheLastSaveIsWrittenAgainThoughTheChildIsUnchanged) {
    Restart();
    const auto ana = AddProfile(Id('1'), "Ana");
    manager_->SaveData();
    const Bytes saved = EncodeRecordFile(*ana);
    // Each change starts from the good file that the save of the round before has restored. The
    // child itself is never altered, so only a look at the file can tell the manager that there is
    // work to do.
    const struct {
        const char* change;
        void (*touch)(const fs::path&);
    } kChanges[] = {
        {"replaced by another file",
         [](const fs::path& file) {
             fs::remove(file);
             std::ofstream(file, std::ios::binary) << "not a profile";
         }},
        {"removed", [](const fs::path& file) { fs::remove(file); }},
    };
    for (const auto& change : kChanges) {
        change.touch(PlayerFile('1'));
        // Proves that the change took effect before the save is judged. For the removed file the
        // bytes read are empty, which also differs from `saved`.
        ASSERT_NE(FileBytes(PlayerFile('1')), saved) << change.change;
        manager_->SaveData();
        EXPECT_EQ(FileBytes(PlayerFile('1')), saved) << change.change;
    }
}

TEST_F(SaveGameManagerTest, AnIndexBeyondTheProfilesFoundGivesTheFirstChildAndIsWrittenBack) {
    Restart();
    AddProfile(Id('1'), "Ana");
    AddProfile(Id('2'), "Luis");
    manager_->SaveData();
    // Two profiles make 0 and 1 the valid indexes, so 2 is the first one past the end, 5 is well
    // beyond it and -1 lies before the start.
    for (const int index : {2, 5, -1}) {
        SCOPED_TRACE(index);
        data_.Write("users.txt",
                    TextStream(R"({"_currentPlayerIndex":)" + std::to_string(index) + "}"));
        Restart();
        ASSERT_EQ(manager_->UsersData().Players().size(), 2u);
        EXPECT_EQ(manager_->CurrentPlayer(), manager_->UsersData().Players()[0]);
        // No SaveData is called after Restart, so the 0 on the disk can only come from the load
        // itself.
        EXPECT_EQ(StoredIndex(), 0) << "written back at once";
    }
}

TEST_F(SaveGameManagerTest, DeletingRemovesTheFilesAndStoresTheIndexAtOnce) {
    Restart();
    AddProfile(Id('1'), "Ana");
    const auto luis = AddProfile(Id('2'), "Luis");
    AddProfile(Id('3'), "Zoe");
    manager_->UsersData().SetCurrentPlayer(*luis);
    manager_->SaveData();
    // Built in the form of a temporary file left by an interrupted write: the profile's file name,
    // twelve hex digits and .tmp. It is written after the save, so that DeletePlayer is what has
    // to remove it.
    fs::path leftover = PlayerFile('2');
    leftover += ".0123456789ab.tmp";
    data_.Write(fs::relative(leftover, data_.Root()), EncodeRecordFile(*luis));

    manager_->DeletePlayer(luis);
    EXPECT_EQ(saved_, 2) << "a deletion is announced as a save";
    EXPECT_FALSE(fs::exists(PlayerFile('2')));
    EXPECT_FALSE(fs::exists(leftover)) << "its temporary files go with it";
    EXPECT_EQ(manager_->UsersData().Players().size(), 2u);
    // Taken after the first deletion and compared by id after the restart. If the index were
    // stored only by a later SaveData, the next run could choose another child.
    const auto current = manager_->CurrentPlayer();
    // Luis is already off the list and the disk, yet this call is announced and brings `saved_`
    // from 2 to 3. The null call adds nothing, so the count stays at 3.
    manager_->DeletePlayer(luis);
    manager_->DeletePlayer(nullptr);
    EXPECT_EQ(saved_, 3) << "a file that is gone is no failure; a missing profile does nothing";
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(Names(Players()),
              (std::vector<std::string>{Id('1') + "_data.txt", Id('3') + "_data.txt"}));

    Restart();
    ASSERT_EQ(manager_->UsersData().Players().size(), 2u);
    EXPECT_EQ(manager_->CurrentPlayer()->UniqueId(), current->UniqueId())
        << "the index was stored with the deletion";
}

TEST_F(SaveGameManagerTest, OnlyIdDataTxtFilesAreProfilesAndACopyNeverLoadsTwice) {
    PlayerData child;
    child.SetUniqueId(Id('7'));
    child.SetName("Real");
    data_.Write("players/" + Id('7') + "_data.txt", EncodeRecordFile(child));
    // Has the same id as the real profile but another name, so a copy that was loaded, or that
    // took the real one's place, would show in LoadedNames.
    PlayerData stale = child;
    stale.SetName("Stale copy");
    const Bytes copy = EncodeRecordFile(stale);
    // The last name has the right form, but its content carries the id ending in 7, so it is
    // refused for the mismatch and not for its name. The .TXT and .txt entries need a file system
    // that tells case apart, or one would overwrite the other.
    const std::vector<std::string> others = {Id('7') + "_data - Copy.txt", "backup copy.txt",
                                             Id('8') + "_data.TXT",        Id('8') + "_data.json",
                                             Id('8') + "_data.txt.bak",    Id('8') + "_data.txt"};
    for (const std::string& name : others) {
        data_.Write("players/" + name, copy);
    }
    // A well-named file one level down: the folder gets a single log line and is not entered, so
    // nothing is said of the file inside.
    data_.Write("players/nested/" + Id('9') + "_data.txt", copy);

    Restart();
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Real"});
    std::set<std::string> expected = {
        "Profile unique id is not the one of its file's name " +
            (Players() / (Id('8') + "_data.txt")).string(),
        "File is not a profile (only <unique id>_data.txt files are), left alone " +
            (Players() / "nested").string()};
    for (const std::string& name : others) {
        if (name != Id('8') + "_data.txt") {
            expected.insert(
                "File is not a profile (only <unique id>_data.txt files are), left alone " +
                (Players() / name).string());
        }
    }
    // The lines come in the folder's order, which is not fixed, so they are compared as sets. A
    // set hides repeats, hence the count below: five names of the wrong form, one wrong id and the
    // folder make seven lines.
    EXPECT_EQ(std::set<std::string>(log_.Lines().begin(), log_.Lines().end()), expected);
    EXPECT_EQ(log_.Lines().size(), expected.size()) << "each once";
    log_.Clear();
    // The new name makes the save really write this profile. Without a change it would be skipped,
    // and the check that the neighbouring files survive a write would prove little.
    manager_->UsersData().Players()[0]->SetName("Real, renamed");
    manager_->SaveData();
    EXPECT_TRUE(log_.Lines().empty()) << "a save does not log them again";
    for (const std::string& name : others) {
        EXPECT_EQ(FileBytes(Players() / name), copy) << "left alone: " << name;
    }
    EXPECT_EQ(FileBytes(PlayerFile('7')), EncodeRecordFile(*manager_->UsersData().Players()[0]));
}

TEST_F(SaveGameManagerTest, UnreadableUsersFileGivesTheFirstProfileAndLosesNone) {
    Restart();
    AddProfile(Id('1'), "Ana");
    AddProfile(Id('2'), "Luis");
    manager_->SaveData();
    const fs::path usersFile = data_.Root() / "users.txt";

    // Each case fails one layer further in: the stream, then the JSON text, then the type of a
    // single field. The same fallback must follow from all three, with the cause quoted in the log
    // line.
    const struct {
        const char* name;
        Bytes content;
        const char* failure;
    } cases[] = {
        {"not a stream", {'{', '}'}, "NRBF stream does not start with a serialization header"},
        {"a list", TextStream("[1]"), "JSON text is not an object"},
        {"a text index", TextStream(R"({"_currentPlayerIndex":"1"})"),
         "JSON _currentPlayerIndex is not a 32-bit integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data_.Write("users.txt", c.content);
        Restart();
        EXPECT_EQ(manager_->UsersData().Players().size(), 2u);
        EXPECT_EQ(manager_->UsersData().CurrentPlayerIndex(), 0);
        EXPECT_EQ(log_.Lines(), std::vector<std::string>{
                                    "the list of children in " + usersFile.string() +
                                    " could not be read; each child's own file is kept, and the "
                                    "first child is chosen (" +
                                    c.failure + ")"});
        EXPECT_TRUE(manager_->IsLoaded());
        EXPECT_EQ(loaded_, 1);
    }
}

TEST_F(SaveGameManagerTest, EachBadProfileFileIsOneLogLineAndTheOthersLoad) {
    PlayerData good;
    good.SetUniqueId(Id('1'));
    good.SetName("Ana");
    const Bytes goodFile = EncodeRecordFile(good);
    const std::string goodText = ToJsonText(good);
    Bytes wrongRecord = goodFile;
    // Alters one byte of a good file so that its root object is no longer a string, while the
    // length and the rest stay as they were.
    wrongRecord[17] = 0x07;
    const Bytes sixByteLength = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01,
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00,
                                 0x00, 0x00, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00, 0x0B};
    PlayerData upperId = good;
    upperId.SetUniqueId("3F2B8C1E-9D4A-4E7B-8A61-0C5D2E9F7B11");
    PlayerData noId = good;
    noId.SetUniqueId("");

    const std::string otherId = "not the file's own id";
    // Each file has one fault to be reported. Where the fault lies in a field, as with the text
    // for _gender, the id still matches the file name, or the id would be a second fault. The
    // large file has 1048577 bytes, one more than the limit. Some contents carry the id ending in
    // 1, but they fail to decode before an id could be compared.
    const struct {
        char file;
        Bytes content;
        const char* failure;
    } cases[] = {
        {'2', Bytes(goodFile.begin(), goodFile.end() - 9),
         "NRBF string length runs past the end of the stream"},
        {'3', wrongRecord, "NRBF root object is not a string"},
        {'4', sixByteLength, "NRBF string length prefix is longer than five bytes"},
        {'5', TextStream("{\"_name\":\"\xC3\"}"), "NRBF string is not valid UTF-8"},
        {'6', TextStream("[" + goodText + "]"), "JSON text is not an object"},
        {'7', TextStream(R"({"_uniqueId":")" + Id('7') + R"(","_gender":"Male"})"),
         "JSON _gender is not a 32-bit integer"},
        {'8', EncodeRecordFile(upperId), "Profile unique id is not the one of its file's name"},
        {'9', EncodeRecordFile(noId), "Profile unique id is not the one of its file's name"},
        {'a', Bytes(1024 * 1024 + 1, 0x00), "File is larger than 1048576 bytes"},
        {'b', Bytes(), "NRBF stream is empty"},
    };
    for (const auto& c : cases) {
        data_.Write(fs::relative(PlayerFile(c.file), data_.Root()), c.content);
    }
    data_.Write("players/" + Id('1') + "_data.txt", goodFile);
    data_.Write("outside/" + Id('c') + "_data.txt", goodFile);
    // The target is a readable profile, so the refusal is due to the link itself and not to what
    // it leads to.
    fs::create_symlink(data_.Root() / "outside" / (Id('c') + "_data.txt"), PlayerFile('c'));
    fs::create_directory(PlayerFile('d'));
    // Opening a pipe to read normally waits for a writer, and none ever comes here. The loader has
    // to see what kind of file it is before reading, or this test would hang.
    ASSERT_EQ(::mkfifo(PlayerFile('e').c_str(), 0600), 0);

    Restart();
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Ana"});
    EXPECT_EQ(loaded_, 1);
    // Thirteen files are refused, ten from the table and three that are no regular files, but the
    // problem is listed once. The log has the detail, one line for each file.
    EXPECT_EQ(manager_->Problems(), std::vector<SaveProblem>{SaveProblem::ProfileUnreadable});
    std::set<std::string> expected = {
        "File is a symbolic link, which is not followed " + PlayerFile('c').string(),
        "File is not a regular file " + PlayerFile('d').string(),
        "File is not a regular file " + PlayerFile('e').string(),
    };
    for (const auto& c : cases) {
        expected.insert(std::string(c.failure) + " " + PlayerFile(c.file).string());
        EXPECT_TRUE(fs::exists(PlayerFile(c.file))) << "a bad file stays on the disk";
    }
    EXPECT_EQ(std::set<std::string>(log_.Lines().begin(), log_.Lines().end()), expected);
    EXPECT_EQ(log_.Lines().size(), expected.size());
}

TEST_F(SaveGameManagerTest, AFailedWriteKeepsTheOldFileAndPlantedTemporaryNamesBlockNothing) {
    Restart();
    const auto ana = AddProfile(Id('1'), "Ana");
    manager_->SaveData();
    EXPECT_TRUE(manager_->Problems().empty());

    ana->SetName("Ana Maria");
    AddProfile(Id('2'), "Luis");
    const auto zoe = AddProfile(Id('3'), "Zoe");
    // What an older version named its temporary files, planted as a folder, a link and a pipe.
    fs::path anaTemporary = PlayerFile('1');
    anaTemporary += ".tmp";
    fs::create_directory(anaTemporary);
    fs::path zoeTemporary = PlayerFile('3');
    zoeTemporary += ".tmp";
    // The target does not exist. Opening this name for writing would follow the link and create
    // `elsewhere` in the root, which is what the check after the save looks for.
    fs::create_symlink(data_.Root() / "elsewhere", zoeTemporary);
    fs::path luisTemporary = PlayerFile('2');
    luisTemporary += ".tmp";
    ASSERT_EQ(::mkfifo(luisTemporary.c_str(), 0600), 0);
    // A folder stands where Luis's file should go, and a file cannot be renamed over a folder. The
    // entry inside keeps it from being cleared as an empty folder, so this one write fails for
    // certain.
    fs::create_directories(PlayerFile('2') / "in the way");
    // Zoe is chosen because she comes after the child whose write fails. If the folder lists 1, 2,
    // 3, her stored index must be 1: the folder named like Luis's file is no profile, and the next
    // load does not count it.
    manager_->UsersData().SetCurrentPlayer(*zoe);
    manager_->SaveData();

    // The save is announced although one profile failed; the failure is told through Problems and
    // the log instead.
    EXPECT_EQ(saved_, 2);
    EXPECT_EQ(FileBytes(PlayerFile('1')), EncodeRecordFile(*ana));
    EXPECT_EQ(FileBytes(PlayerFile('3')), EncodeRecordFile(*zoe)) << "the others are saved";
    EXPECT_FALSE(fs::exists(data_.Root() / "elsewhere")) << "nothing written through a link";
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"File cannot be replaced (Is a directory) " +
                                                      PlayerFile('2').string()}));
    EXPECT_EQ(manager_->Problems(), std::vector<SaveProblem>{SaveProblem::SaveFailed});
    EXPECT_TRUE(fs::is_directory(PlayerFile('2'))) << "only the temporary file is removed";
    std::vector<std::string> names = Names(Players());
    std::erase_if(names, [](const std::string& name) { return name.ends_with(".new"); });
    // The three planted names outlast the save, which neither used nor cleared them. The next
    // start removes the link and the pipe but leaves the folder.
    EXPECT_EQ(names, (std::vector<std::string>{Id('1') + "_data.txt", Id('1') + "_data.txt.tmp",
                                               Id('2') + "_data.txt", Id('2') + "_data.txt.tmp",
                                               Id('3') + "_data.txt", Id('3') + "_data.txt.tmp"}));

    Restart();
    EXPECT_EQ(manager_->CurrentPlayer()->Name(), "Zoe") << "the index counts only real files";
    EXPECT_EQ(Names(Players()),
              (std::vector<std::string>{Id('1') + "_data.txt", Id('1') + "_data.txt.tmp",
                                        Id('2') + "_data.txt", Id('3') + "_data.txt"}))
        << "leftovers removed at start-up, a folder left alone";
}

TEST_F(SaveGameManagerTest, AtStartUpAWholeProfileIsPutBackAndEveryOtherTemporaryFileGoes) {
    Restart();
    AddProfile(Id('1'), "Ana");
    manager_->SaveData();
    PlayerData lost;
    lost.SetUniqueId(Id('2'));
    lost.SetName("Leo");
    const Bytes leo = EncodeRecordFile(lost);
    const std::string ana = "players/" + Id('1') + "_data.txt";
    const std::string leoTemporary = "players/" + Id('2') + "_data.txt.0123456789ab.tmp";
    // The only leftover that may be put back: it is complete, its id agrees with its name and the
    // profile has no file of its own. The others each miss one of these conditions.
    data_.Write(leoTemporary, leo);
    // Decodes without fault, but Ana's own file exists and a leftover must not replace it.
    data_.Write(ana + ".0123456789ab.tmp", EncodeRecordFile(PlayerData()));
    data_.Write(ana + ".tmp", Bytes(leo.begin(), leo.end() - 3));
    // The last three bytes are cut off, as after a write that stopped midway. There is no file for
    // this id either, yet half a profile is not put back.
    data_.Write("players/" + Id('3') + "_data.txt.ba9876543210.tmp",
                Bytes(leo.begin(), leo.end() - 3));
    // Its index of 1 would point at the second child. It is deleted unread in effect: the index in
    // users.txt stays the one that counts.
    data_.Write("users.txt.0123456789ab.tmp", TextStream(R"({"_currentPlayerIndex":1})"));

    Restart();
    EXPECT_EQ(LoadedNames().size(), 2u);
    EXPECT_EQ(manager_->CurrentPlayer()->Name(), "Ana") << "the child put back is not counted";
    EXPECT_EQ(FileBytes(PlayerFile('2')), leo) << "nothing lost";
    EXPECT_EQ(Names(Players()),
              (std::vector<std::string>{Id('1') + "_data.txt", Id('2') + "_data.txt"}));
    EXPECT_EQ(Names(data_.Root()), (std::vector<std::string>{"players", "users.txt"}));
    EXPECT_TRUE(
        log_.Contains("Profile put back from its temporary file " + PlayerFile('2').string()));
    // The stored 0 was counted when Ana's was the only file. Now the folder holds two and may list
    // Leo first, so the choice lasts only if the index was stored anew after he was put back.
    Restart();
    EXPECT_EQ(manager_->CurrentPlayer()->Name(), "Ana") << "and on every later start";
}

TEST_F(SaveGameManagerTest, AFailedUsersFileWriteStillSavesTheProfiles) {
    Restart();
    AddProfile(Id('1'), "Ana");
    // The same obstacle as a failed profile write, here in the place of the index file: a folder
    // with an entry in it, which no rename can replace.
    fs::create_directories(data_.Root() / "users.txt" / "in the way");
    manager_->SaveData();
    EXPECT_EQ(saved_, 1);
    EXPECT_TRUE(fs::exists(PlayerFile('1')));
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"File cannot be replaced (Is a directory) " +
                                                     (data_.Root() / "users.txt").string()});
}

TEST_F(SaveGameManagerTest, AnIdThatIsNoUuidNeverBecomesAFileName) {
    Restart();
    // From the players folder, the id "../escape" with _data.txt added leads to exactly this file.
    // A save or a deletion that used the id unchecked would overwrite or remove it.
    data_.Write("escape_data.txt", "kept");
    AddProfile(Id('1'), "Ana");
    AddProfile("../escape", "Climber");
    AddProfile("3F2B8C1E-9D4A-4E7B-8A61-0C5D2E9F7B12", "Shouter");
    const auto nobody = AddProfile("", "Nobody");
    manager_->SaveData();

    EXPECT_EQ(Names(Players()), std::vector<std::string>{Id('1') + "_data.txt"});
    EXPECT_EQ(Names(data_.Root()),
              (std::vector<std::string>{"escape_data.txt", "players", "users.txt"}));
    const std::string failure = "Profile unique id is not a lowercase hyphenated UUID ";
    // The lines follow the order in which the profiles were added, and the id is put in quotes, so
    // an empty one can still be seen.
    EXPECT_EQ(log_.Lines(),
              (std::vector<std::string>{failure + R"("../escape")",
                                        failure + R"("3F2B8C1E-9D4A-4E7B-8A61-0C5D2E9F7B12")",
                                        failure + R"("")"}));

    log_.Clear();
    // The second profile is the one with "../escape". It leaves the list and the deletion is
    // announced, bringing `saved_` to 2, while the file part is refused and logged.
    manager_->DeletePlayer(manager_->UsersData().Players()[1]);
    EXPECT_EQ(FileBytes(data_.Root() / "escape_data.txt"), (Bytes{'k', 'e', 'p', 't'}));
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{failure + R"("../escape")"});
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Ana", "Shouter", "Nobody"}))
        << "the profile itself still goes";
    EXPECT_EQ(saved_, 2);
}

TEST_F(SaveGameManagerTest, ALaterDuplicateDestroysItsOwnObjectAndTheFirstSurvivesSceneLoads) {
    engine_.Scenes().Register("game", [](engine::Scene&) {});
    engine::GameObject& root = engine_.CreateObject("Managers");
    // The manager sits on a child object, so keeping only its own object would not do: the root
    // above it has to survive the scene change too.
    SaveGameManager& first = root.CreateChild("Save").AddComponent<SaveGameManager>();
    engine_.CreateObject("Duplicate").AddComponent<SaveGameManager>();
    // Single mode replaces the current scene, and the load is asynchronous, so frames must run
    // before the outcome can be checked.
    engine_.Scenes().LoadAsync("game", engine::LoadMode::Single);
    Frames(2);
    EXPECT_EQ(SaveGameManager::Instance(), &first);
    EXPECT_EQ(engine_.Scenes().FindObject("Duplicate"), nullptr);
    EXPECT_EQ(engine_.Scenes().FindObject("Managers/Save"), &first.GetGameObject())
        << "its root object survives the load";
}

TEST_F(SaveGameManagerTest, AManagerFoundBeforeItClaimedItsPlaceIsSetUpByTheLookup) {
    SaveGameManager* found = nullptr;
    {
        // Within this scope the new component's Awake has not run yet, so Instance meets a manager
        // that has not claimed its place and must set it up itself.
        engine::Engine::ConstructionScope scope(engine_);
        SaveGameManager& manager = engine_.CreateObject("Save").AddComponent<SaveGameManager>();
        found = SaveGameManager::Instance();
        EXPECT_EQ(found, &manager);
        EXPECT_TRUE(scene_.RootObjects().empty()) << "set up: it survives scene loads";
        // Serves as a marker: if Awake set the manager up a second time when the scope ends, the
        // fresh data would have no players and the count below would be 0.
        found->UsersData().AddPlayer(std::make_shared<PlayerData>());
    }
    EXPECT_EQ(SaveGameManager::Instance(), found);
    EXPECT_EQ(found->UsersData().Players().size(), 1u) << "its own Awake does not set up again";
}

}  // namespace
}  // namespace tovik
