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
#include "src/profiles/UsersJson.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A valid profile id ending in the hex digit `n`.
std::string Id(char n) {
    return std::string("3f2b8c1e-9d4a-4e7b-8a61-0c5d2e9f7b1") + n;
}

Bytes FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes TextStream(std::string_view text) {
    return nrbf::EncodeString(text);
}

class SaveGameManagerTest : public engine::testing::EngineTest {
protected:
    SaveGameManagerTest() { engine::assets::SetPersistentDataFolder(data_.Root()); }
    ~SaveGameManagerTest() override { engine::assets::SetPersistentDataFolder({}); }

    SaveGameManager& StartManager() {
        manager_ = &engine_.CreateObject("SaveGameManager").AddComponent<SaveGameManager>();
        manager_->OnDataLoaded.Subscribe([this] { ++loaded_; });
        manager_->OnDataSaved.Subscribe([this] { ++saved_; });
        return *manager_;
    }

    // A new run of the app: the old manager ends and a new one loads what is on the disk.
    SaveGameManager& Restart() {
        if (manager_ != nullptr) {
            Destroy(manager_->GetGameObject());
            Frames(1);
        }
        loaded_ = 0;
        saved_ = 0;
        log_.Clear();
        StartManager().LoadData();
        return *manager_;
    }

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
        std::ranges::sort(names);
        return names;
    }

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
    EXPECT_EQ(*manager.CurrentPlayer(), PlayerData());
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SaveGameManagerTest, SavedProfilesComeBackInFileNameOrderWithTheCurrentIndex) {
    Restart();
    // Added out of file-name order: the index is stored as the next load will count it.
    AddProfile(Id('2'), "Luis");
    const auto ana = AddProfile(Id('1'), "Ana");
    AddProfile(Id('3'), "Zoe");
    ana->AddGameScoreAt(GameSkill::Rhyming, true, 10, 412.5f);
    manager_->UsersData().SetCurrentPlayerIndex(0);  // Luis
    manager_->SaveData();
    EXPECT_EQ(saved_, 1);
    EXPECT_EQ(FileBytes(data_.Root() / "users.txt"), TextStream(R"({"_currentPlayerIndex":1})"));
    EXPECT_EQ(FileBytes(PlayerFile('1')), EncodeRecordFile(*ana));
    EXPECT_EQ(Names(Players()),
              (std::vector<std::string>{Id('1') + "_data.txt", Id('2') + "_data.txt",
                                        Id('3') + "_data.txt"}));

    Restart();
    const auto& players = manager_->UsersData().Players();
    ASSERT_EQ(players.size(), 3u);
    for (std::size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(players[i]->UniqueId(), Id(static_cast<char>('1' + i)));
    }
    EXPECT_EQ(manager_->CurrentPlayer()->Name(), "Luis") << "the chosen child, after a restart";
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

TEST_F(SaveGameManagerTest, AnIndexBeyondTheProfilesFoundGivesAFreshDefaultProfile) {
    Restart();
    AddProfile(Id('1'), "Ana");
    manager_->UsersData().SetCurrentPlayerIndex(5);
    manager_->SaveData();
    Restart();
    ASSERT_EQ(manager_->UsersData().Players().size(), 1u);
    EXPECT_EQ(*manager_->CurrentPlayer(), PlayerData());
}

TEST_F(SaveGameManagerTest, DeletingRemovesTheFileAndTheOldIndexPointsOnAfterARestart) {
    Restart();
    AddProfile(Id('1'), "Ana");
    const auto luis = AddProfile(Id('2'), "Luis");
    AddProfile(Id('3'), "Zoe");
    manager_->UsersData().SetCurrentPlayer(*luis);
    manager_->SaveData();
    const Bytes usersFile = FileBytes(data_.Root() / "users.txt");

    manager_->DeletePlayer(luis);
    EXPECT_EQ(saved_, 2) << "a deletion is announced as a save";
    EXPECT_FALSE(fs::exists(PlayerFile('2')));
    EXPECT_EQ(manager_->UsersData().Players().size(), 2u);
    EXPECT_EQ(FileBytes(data_.Root() / "users.txt"), usersFile) << "rewritten at the next save";
    manager_->DeletePlayer(luis);
    manager_->DeletePlayer(nullptr);
    EXPECT_EQ(saved_, 3) << "a file that is gone is no failure; a missing profile does nothing";
    EXPECT_TRUE(log_.Lines().empty());

    Restart();
    ASSERT_EQ(manager_->UsersData().Players().size(), 2u);
    EXPECT_EQ(manager_->CurrentPlayer(), manager_->UsersData().Players()[1]);
    EXPECT_NE(manager_->CurrentPlayer()->Name(), "Luis");
}

TEST_F(SaveGameManagerTest, EveryTxtFileIsAProfileAndOtherExtensionsAreIgnored) {
    PlayerData copy;
    copy.SetUniqueId(Id('7'));
    copy.SetName("Copied");
    const Bytes profile = EncodeRecordFile(copy);
    data_.Write("players/backup copy.txt", profile);
    data_.Write("players/" + Id('8') + "_data.TXT", profile);
    data_.Write("players/" + Id('8') + "_data.json", profile);
    data_.Write("players/" + Id('8') + "_data.txt.tmp", profile);
    data_.Write("players/" + Id('8') + "_data.txt.bak", profile);
    data_.Write("players/nested/" + Id('9') + "_data.txt", profile);

    Restart();
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Copied"});
    EXPECT_TRUE(log_.Lines().empty());
    manager_->SaveData();
    EXPECT_TRUE(fs::exists(PlayerFile('7'))) << "saved under its own id";
    EXPECT_TRUE(fs::exists(Players() / "backup copy.txt"));
}

TEST_F(SaveGameManagerTest, UnreadableUsersFileGivesTheFirstProfileAndLosesNone) {
    Restart();
    AddProfile(Id('1'), "Ana");
    AddProfile(Id('2'), "Luis");
    manager_->SaveData();
    const fs::path usersFile = data_.Root() / "users.txt";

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
    wrongRecord[17] = 0x07;
    const Bytes sixByteLength = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01,
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00,
                                 0x00, 0x00, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00, 0x0B};
    PlayerData upperId = good;
    upperId.SetUniqueId("3F2B8C1E-9D4A-4E7B-8A61-0C5D2E9F7B11");
    PlayerData noId = good;
    noId.SetUniqueId("");

    const struct {
        const char* file;
        Bytes content;
        const char* failure;
    } cases[] = {
        {"truncated.txt", Bytes(goodFile.begin(), goodFile.end() - 9),
         "NRBF string length runs past the end of the stream"},
        {"record.txt", wrongRecord, "NRBF root object is not a string"},
        {"length.txt", sixByteLength, "NRBF string length prefix is longer than five bytes"},
        {"utf8.txt", TextStream("{\"_name\":\"\xC3\"}"), "NRBF string is not valid UTF-8"},
        {"shape.txt", TextStream("[" + goodText + "]"), "JSON text is not an object"},
        {"type.txt", TextStream(R"({"_uniqueId":")" + Id('2') + R"(","_gender":"Male"})"),
         "JSON _gender is not a known Gender"},
        {"upper.txt", EncodeRecordFile(upperId),
         "Profile unique id is not a lowercase hyphenated UUID"},
        {"none.txt", EncodeRecordFile(noId),
         "Profile unique id is not a lowercase hyphenated UUID"},
        {"huge.txt", Bytes(1024 * 1024 + 1, 0x00), "File is larger than 1048576 bytes"},
        {"empty.txt", Bytes(), "NRBF stream is empty"},
    };
    for (const auto& c : cases) {
        data_.Write(fs::path("players") / c.file, c.content);
    }
    data_.Write("players/" + Id('1') + "_data.txt", goodFile);
    data_.Write("outside/" + Id('3') + "_data.txt", goodFile);
    fs::create_symlink(data_.Root() / "outside" / (Id('3') + "_data.txt"), Players() / "link.txt");
    fs::create_directory(Players() / "folder.txt");
    ASSERT_EQ(::mkfifo((Players() / "pipe.txt").c_str(), 0600), 0);

    Restart();
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Ana"});
    EXPECT_EQ(loaded_, 1);
    std::set<std::string> expected = {
        "File is a symbolic link, which is not followed " + (Players() / "link.txt").string(),
        "File is not a regular file " + (Players() / "folder.txt").string(),
        "File is not a regular file " + (Players() / "pipe.txt").string(),
    };
    for (const auto& c : cases) {
        expected.insert(std::string(c.failure) + " " + (Players() / c.file).string());
        EXPECT_TRUE(fs::exists(Players() / c.file)) << "a bad file stays on the disk";
    }
    EXPECT_EQ(std::set<std::string>(log_.Lines().begin(), log_.Lines().end()), expected);
    EXPECT_EQ(log_.Lines().size(), expected.size());
}

TEST_F(SaveGameManagerTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    Restart();
    const auto ana = AddProfile(Id('1'), "Ana");
    manager_->SaveData();
    const Bytes savedAna = FileBytes(PlayerFile('1'));

    ana->SetName("Ana Maria");
    const auto luis = AddProfile(Id('2'), "Luis");
    const auto zoe = AddProfile(Id('3'), "Zoe");
    fs::path anaTemporary = PlayerFile('1');
    anaTemporary += ".tmp";
    fs::create_directory(anaTemporary);
    fs::create_directories(PlayerFile('2') / "in the way");
    manager_->UsersData().SetCurrentPlayerIndex(2);
    manager_->SaveData();

    EXPECT_EQ(saved_, 2);
    EXPECT_EQ(FileBytes(PlayerFile('1')), savedAna);
    EXPECT_EQ(FileBytes(PlayerFile('3')), EncodeRecordFile(*zoe)) << "the others are saved";
    EXPECT_EQ(FileBytes(data_.Root() / "users.txt"), TextStream(R"({"_currentPlayerIndex":2})"));
    EXPECT_EQ(log_.Lines(),
              (std::vector<std::string>{
                  "File cannot be created (Is a directory) " + PlayerFile('1').string(),
                  "File cannot be replaced (Is a directory) " + PlayerFile('2').string()}));
    EXPECT_EQ(Names(Players()),
              (std::vector<std::string>{Id('1') + "_data.txt", Id('1') + "_data.txt.tmp",
                                        Id('2') + "_data.txt", Id('3') + "_data.txt"}));
    EXPECT_TRUE(fs::is_directory(PlayerFile('2'))) << "only the temporary file is removed";
}

TEST_F(SaveGameManagerTest, AFailedUsersFileWriteStillSavesTheProfiles) {
    Restart();
    AddProfile(Id('1'), "Ana");
    fs::create_directories(data_.Root() / "users.txt" / "in the way");
    manager_->SaveData();
    EXPECT_EQ(saved_, 1);
    EXPECT_TRUE(fs::exists(PlayerFile('1')));
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"File cannot be replaced (Is a directory) " +
                                                     (data_.Root() / "users.txt").string()});
}

TEST_F(SaveGameManagerTest, AnIdThatIsNoUuidNeverBecomesAFileName) {
    Restart();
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
    EXPECT_EQ(log_.Lines(),
              (std::vector<std::string>{failure + R"("../escape")",
                                        failure + R"("3F2B8C1E-9D4A-4E7B-8A61-0C5D2E9F7B12")",
                                        failure + R"("")"}));

    log_.Clear();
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
    SaveGameManager& first = root.CreateChild("Save").AddComponent<SaveGameManager>();
    engine_.CreateObject("Duplicate").AddComponent<SaveGameManager>();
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
        engine::Engine::ConstructionScope scope(engine_);
        SaveGameManager& manager = engine_.CreateObject("Save").AddComponent<SaveGameManager>();
        found = SaveGameManager::Instance();
        EXPECT_EQ(found, &manager);
        EXPECT_TRUE(scene_.RootObjects().empty()) << "set up: it survives scene loads";
        found->UsersData().AddPlayer(std::make_shared<PlayerData>());
    }
    EXPECT_EQ(SaveGameManager::Instance(), found);
    EXPECT_EQ(found->UsersData().Players().size(), 1u) << "its own Awake does not set up again";
}

}  // namespace
}  // namespace tovik
