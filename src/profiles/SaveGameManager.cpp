#include "src/profiles/SaveGameManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/assets/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/profiles/FileDescriptor.h"
#include "src/profiles/IndexMarks.h"
#include "src/profiles/JsonValues.h"
#include "src/profiles/LeftoverRepair.h"
#include "src/profiles/PlayerJson.h"
#include "src/profiles/SaveFileIo.h"
#include "src/profiles/UsersJson.h"

namespace tovik {
namespace {

// The players' folder holds children's names: the app's alone.
constexpr mode_t kPrivateFolder = 0700;

void LogFailure(std::string_view failure, const std::filesystem::path& path) {
    engine::Log(std::string(failure) + " " + path.string());
}

// The id is quoted: it is profile text and may hold anything.
void LogBadId(const PlayerData& player) {
    engine::Log(std::string(kBadProfileIdFailure) + " " +
                json_values::StringText(player.UniqueId()));
}

// What the start-up check of a folder writes and removes at once; a crash may leave it.
constexpr std::string_view kWriteProbeName = "write-check";

// The failure of creating and removing a file of its own in `folder`, or empty.
std::string WriteProbeFailure(const std::filesystem::path& folder) {
    RemoveTemporaryFiles(folder, kWriteProbeName);
    const std::filesystem::path probe =
        UniqueNameBeside(folder / kWriteProbeName, kTemporarySuffix);
    FileDescriptor file(
        ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!file.IsOpen()) {
        return "cannot be written " + LastErrorReason();
    }
    file.Close();
    ::unlink(probe.c_str());
    return {};
}

}  // namespace

SaveGameManager* SaveGameManager::Instance() {
    SaveGameManager* instance = SingleInstance<SaveGameManager>::Instance();
    if (instance != nullptr) {
        instance->SetUp();
    }
    return instance;
}

void SaveGameManager::Awake() {
    if (ClaimInstance()) {
        SetUp();
    }
}

void SaveGameManager::SetUp() {
    if (setUp_) {
        return;
    }
    setUp_ = true;
    dataFolder_ = engine::assets::PersistentDataFolder();
    saveFilePath_ = dataFolder_ / kSaveFileName;
    playersFolder_ = PlayersFolder(dataFolder_);
    users_ = {};
    engine::GameObject* root = &GetGameObject();
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    GetEngine().Scenes().SurviveSceneLoads(*root);
}

void SaveGameManager::LoadData() {
    SetUp();
    CheckFolderWritable();
    const std::optional<int> storedIndex = LoadStoredIndex();
    RemoveTemporaryFiles(dataFolder_, kSaveFileName);
    RepairedLeftovers repaired;
    if (EnsurePlayersFolder().empty()) {
        repaired =
            RepairLeftovers(playersFolder_, saveFilePath_, ListPlayersFolder(playersFolder_));
        for (const std::string& note : repaired.notes) {
            engine::Log(note);
        }
        users_.AddPlayers(LoadPlayers());
    }
    const bool indexWrong = ChooseCurrent(storedIndex, repaired);
    ForgetGoing(repaired);
    marks_ = repaired.marks;
    if (indexWrong || !marks_.empty() || !repaired.uncounted.empty()) {
        // The index is written as the folder will stand, counting the files still going
        // among them no more, so the marks are spent once those files are gone.
        if (SaveUsersFile()) {
            DeleteGoingFiles(repaired);
            RemoveMarks();
        }
    }
    isLoaded_ = true;
    OnDataLoaded.Raise();
}

std::optional<int> SaveGameManager::LoadStoredIndex() const {
    std::error_code error;
    if (std::filesystem::symlink_status(saveFilePath_, error).type() ==
        std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    // The index only chooses among the profiles, which live in files of their own: a damaged
    // "users.txt" costs the choice, never a profile.
    ::tovik::UsersData stored;
    if (const std::string failure = ReadSaveFile(saveFilePath_, stored); !failure.empty()) {
        engine::Log("the list of children in " + saveFilePath_.string() +
                    " could not be read; each child's own file is kept, and the first child is "
                    "chosen (" +
                    failure + ")");
        return std::nullopt;
    }
    return stored.CurrentPlayerIndex();
}

std::vector<std::shared_ptr<PlayerData>> SaveGameManager::LoadPlayers() {
    std::vector<std::shared_ptr<PlayerData>> players;
    bool unreadable = false;
    for (ProfileFile& file : ReadProfileFolder(playersFolder_)) {
        for (const std::string& note : file.notes) {
            LogFailure(note, file.path);
        }
        if (file.player) {
            players.push_back(std::move(file.player));
            continue;
        }
        LogFailure(file.failure, file.path);
        // Another file beside the profiles is only logged: it holds no child of this app.
        unreadable = unreadable || file.path == playersFolder_ ||
                     ProfileIdOfFileName(file.path.filename().string()).has_value();
    }
    if (unreadable) {
        Raise(SaveProblem::ProfileUnreadable);
    }
    return players;
}

bool SaveGameManager::ChooseCurrent(std::optional<int> storedIndex,
                                    const RepairedLeftovers& repaired) {
    // "users.txt" counted the folder without the files that appeared after it was written.
    std::vector<std::shared_ptr<PlayerData>> counted;
    for (const auto& player : users_.Players()) {
        if (!repaired.uncounted.contains(player->UniqueId())) {
            counted.push_back(player);
        }
    }
    std::shared_ptr<PlayerData> chosen;
    if (storedIndex && *storedIndex >= 0 &&
        static_cast<std::size_t>(*storedIndex) < counted.size()) {
        chosen = counted[static_cast<std::size_t>(*storedIndex)];
    }
    if (chosen == nullptr || repaired.going.contains(chosen->UniqueId())) {
        // Out of range, or a child being deleted: the first child, as after a deletion.
        users_.SetCurrentPlayerIndex(0);
        return !users_.Players().empty();
    }
    users_.SetCurrentPlayer(*chosen);
    return false;
}

void SaveGameManager::ForgetGoing(const RepairedLeftovers& repaired) {
    const std::shared_ptr<PlayerData> current = users_.GetCurrentPlayer();
    for (const std::string& id : repaired.going) {
        const auto player = std::ranges::find(users_.Players(), id, &PlayerData::UniqueId);
        if (player != users_.Players().end()) {
            users_.RemovePlayer(*player);
        }
    }
    users_.SetCurrentPlayer(*current);
}

void SaveGameManager::DeleteGoingFiles(const RepairedLeftovers& repaired) {
    for (const std::string& id : repaired.going) {
        RemoveTemporaryFiles(playersFolder_,
                             PlayerFilePath(playersFolder_, id)->filename().string());
        DeletePlayerFile(id);
    }
}

void SaveGameManager::SaveData() {
    SetUp();
    const auto& players = users_.Players();
    bool saved = true;
    if (!players.empty()) {
        if (const std::string failure = EnsurePlayersFolder(); !failure.empty()) {
            LogFailure(failure, playersFolder_);
            saved = false;
        } else {
            for (const auto& player : players) {
                saved = SavePlayer(*player) && saved;
            }
        }
    }
    OnProfilesWritten.Raise();
    if (SaveUsersFile()) {
        RemoveMarks();
    } else {
        saved = false;
    }
    ReportSave(saved);
    OnDataSaved.Raise();
}

bool SaveGameManager::SavePlayer(const PlayerData& player) {
    const auto path = PlayerFilePath(playersFolder_, player.UniqueId());
    if (!path) {
        LogBadId(player);
        return true;
    }
    if (savedPlayers_.Unchanged(*path, player)) {
        return true;
    }
    struct stat status {};
    const bool appears = ::lstat(path->c_str(), &status) != 0 && errno == ENOENT;
    const bool marked = std::ranges::any_of(marks_, [&path](const std::filesystem::path& mark) {
        return NameBesideOf(mark.filename().string(), kNewFileMarkSuffix) == path->filename();
    });
    if (appears && !marked) {
        if (auto mark = MarkIndexChange(saveFilePath_, *path, kNewFileMarkSuffix)) {
            marks_.push_back(std::move(*mark));
        }
    }
    if (const std::string failure = savedPlayers_.Write(*path, player); !failure.empty()) {
        LogFailure(failure, *path);
        return false;
    }
    return true;
}

std::optional<int> SaveGameManager::IndexOnDisk() const {
    const auto& players = users_.Players();
    const int index = users_.CurrentPlayerIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= players.size()) {
        return 0;
    }
    const std::string& current = players[static_cast<std::size_t>(index)]->UniqueId();
    int position = 0;
    for (const std::string& id : ListPlayersFolder(playersFolder_).profileIds) {
        // Only what loads counts: the files of children in the list, as only those were read.
        struct stat status {};
        if (std::ranges::find(players, id, &PlayerData::UniqueId) == players.end() ||
            ::lstat(PlayerFilePath(playersFolder_, id)->c_str(), &status) != 0 ||
            !S_ISREG(status.st_mode)) {
            continue;
        }
        if (id == current) {
            return position;
        }
        ++position;
    }
    return std::nullopt;
}

bool SaveGameManager::SaveUsersFile() {
    const std::optional<int> index = IndexOnDisk();
    if (!index) {
        engine::Log("Current profile has no file on the disk; the current index is not written " +
                    saveFilePath_.string());
        return false;
    }
    ::tovik::UsersData stored;
    stored.SetCurrentPlayerIndex(*index);
    // With marks about, "users.txt" must become a new file even when its text stays: that is
    // what tells the next start that it counts the folder as it is now.
    const std::string failure = marks_.empty()
                                    ? WriteSaveFile(saveFilePath_, stored)
                                    : WriteFileAtomically(saveFilePath_, EncodeRecordFile(stored));
    if (!failure.empty()) {
        LogFailure(failure, saveFilePath_);
        return false;
    }
    return true;
}

void SaveGameManager::RemoveMarks() {
    for (const auto& mark : marks_) {
        ::unlink(mark.c_str());
    }
    marks_.clear();
}

void SaveGameManager::DeletePlayer(const std::shared_ptr<PlayerData>& player) {
    if (player == nullptr) {
        return;
    }
    SetUp();
    const std::string id = player->UniqueId();
    const auto path = PlayerFilePath(playersFolder_, id);
    if (!path) {
        LogBadId(*player);
        users_.RemovePlayer(player);
        OnDataSaved.Raise();
        return;
    }
    if (EnsurePlayersFolder().empty()) {
        if (auto mark = MarkIndexChange(saveFilePath_, *path, kGoneFileMarkSuffix)) {
            marks_.push_back(std::move(*mark));
        }
    }
    users_.RemovePlayer(player);
    // The index first, counting the folder without the child whose file is still there: the
    // mark tells a start after a crash in between which of the two counts holds.
    const bool indexSaved = SaveUsersFile();
    RemoveTemporaryFiles(playersFolder_, path->filename().string());
    const bool deleted = DeletePlayerFile(id);
    if (indexSaved) {
        RemoveMarks();
    }
    ReportSave(indexSaved && deleted);
    OnDataSaved.Raise();
}

bool SaveGameManager::DeletePlayerFile(const std::string& uniqueId) {
    const auto path = PlayerFilePath(playersFolder_, uniqueId);
    if (const std::string failure = EnsurePlayersFolder(); !failure.empty()) {
        LogFailure(failure, playersFolder_);
        return false;
    }
    savedPlayers_.Forget(*path);
    // unlink removes neither a folder nor what a symbolic link points to.
    if (::unlink(path->c_str()) != 0 && errno != ENOENT) {
        LogFailure("File cannot be deleted " + LastErrorReason(), *path);
        return false;
    }
    return true;
}

std::string SaveGameManager::EnsurePlayersFolder() const {
    std::error_code ignored;
    // A data folder that cannot be made fails the next step, which reports it.
    std::filesystem::create_directories(dataFolder_, ignored);
    if (::mkdir(playersFolder_.c_str(), kPrivateFolder) == 0) {
        return {};
    }
    if (errno != EEXIST) {
        return "Profile folder cannot be created " + LastErrorReason();
    }
    struct stat status {};
    if (::lstat(playersFolder_.c_str(), &status) != 0) {
        return "Profile folder cannot be examined " + LastErrorReason();
    }
    if (S_ISLNK(status.st_mode)) {
        return "Profile folder is a symbolic link, which is not followed";
    }
    if (!S_ISDIR(status.st_mode)) {
        return "Profile folder is not a folder";
    }
    return {};
}

void SaveGameManager::CheckFolderWritable() {
    std::string failure = EnsurePlayersFolder();
    for (const auto& folder : {dataFolder_, playersFolder_}) {
        if (failure.empty()) {
            failure = WriteProbeFailure(folder);
        }
    }
    if (failure.empty()) {
        return;
    }
    engine::Log("Tovik cannot keep the children's progress in its data folder " +
                dataFolder_.string() + ": " + failure +
                ". The children are kept only until Tovik closes.");
    Raise(SaveProblem::FolderUnwritable);
    // The parent has been told; a failing save would tell the same again.
    saveFailureRaised_ = true;
}

void SaveGameManager::ReportSave(bool succeeded) {
    if (succeeded) {
        saveFailureRaised_ = false;
        return;
    }
    if (!saveFailureRaised_) {
        saveFailureRaised_ = true;
        Raise(SaveProblem::SaveFailed);
    }
}

void SaveGameManager::Raise(SaveProblem problem) {
    problems_.push_back(problem);
    OnProblem.Raise(problem);
}

}  // namespace tovik
