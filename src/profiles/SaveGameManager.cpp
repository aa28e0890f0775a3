#include "src/profiles/SaveGameManager.h"

#include <algorithm>

#include <unistd.h>

#include <cerrno>

#include "engine/assets/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/profiles/FileDescriptor.h"
#include "src/profiles/JsonValues.h"
#include "src/profiles/PlayerJson.h"
#include "src/profiles/SaveFileIo.h"
#include "src/profiles/UsersJson.h"

namespace tovik {
namespace {

void LogFailure(std::string_view failure, const std::filesystem::path& path) {
    engine::Log(std::string(failure) + " " + path.string());
}

// The id is quoted: it is profile text and may hold anything.
void LogBadId(const PlayerData& player) {
    engine::Log(std::string(kBadProfileIdFailure) + " " +
                json_values::StringText(player.UniqueId()));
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
    const std::filesystem::path& dataFolder = engine::assets::PersistentDataFolder();
    saveFilePath_ = dataFolder / kSaveFileName;
    playersFolder_ = PlayersFolder(dataFolder);
    users_ = {};
    engine::GameObject* root = &GetGameObject();
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    GetEngine().Scenes().SurviveSceneLoads(*root);
}

void SaveGameManager::LoadData() {
    SetUp();
    LoadCurrentIndex();
    users_.AddPlayers(LoadPlayers());
    isLoaded_ = true;
    OnDataLoaded.Raise();
}

void SaveGameManager::LoadCurrentIndex() {
    std::error_code error;
    if (std::filesystem::symlink_status(saveFilePath_, error).type() ==
        std::filesystem::file_type::not_found) {
        users_ = {};
        return;
    }
    // The index only chooses among the profiles, which live in files of their own: a damaged
    // "users.txt" costs the choice, never a profile.
    if (const std::string failure = ReadSaveFile(saveFilePath_, users_); !failure.empty()) {
        engine::Log("the list of children in " + saveFilePath_.string() +
                    " could not be read; each child's own file is kept, and the first child is "
                    "chosen (" +
                    failure + ")");
        users_.SetCurrentPlayerIndex(0);
    }
}

std::vector<std::shared_ptr<PlayerData>> SaveGameManager::LoadPlayers() const {
    std::vector<std::shared_ptr<PlayerData>> players;
    if (!EnsurePlayersFolder()) {
        return players;
    }
    for (ProfileFile& file : ReadProfileFolder(playersFolder_)) {
        if (file.player) {
            players.push_back(std::move(file.player));
        } else {
            LogFailure(file.failure, file.path);
        }
    }
    return players;
}

// The current index as the next load will count it: the files come back sorted by name (the
// id), whatever order the children were added in during this run.
UsersData SaveGameManager::AsStored(const ::tovik::UsersData& users) {
    std::vector<std::string> ids;
    for (const auto& player : users.Players()) {
        ids.push_back(player->UniqueId());
    }
    std::sort(ids.begin(), ids.end());
    ::tovik::UsersData stored;
    const int index = users.CurrentPlayerIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) {
        // No profile of the list is current: that stays so.
        stored.SetCurrentPlayerIndex(index);
        return stored;
    }
    const auto found = std::find(ids.begin(), ids.end(), users.Players()[index]->UniqueId());
    stored.SetCurrentPlayerIndex(static_cast<int>(found - ids.begin()));
    return stored;
}

void SaveGameManager::SaveData() {
    SetUp();
    const auto& players = users_.Players();
    if (!players.empty() && EnsurePlayersFolder()) {
        for (const auto& player : players) {
            SavePlayer(*player);
        }
    }
    if (const std::string failure = WriteSaveFile(saveFilePath_, AsStored(users_));
        !failure.empty()) {
        LogFailure(failure, saveFilePath_);
    }
    OnDataSaved.Raise();
}

void SaveGameManager::SavePlayer(const PlayerData& player) const {
    const auto path = PlayerFilePath(playersFolder_, player.UniqueId());
    if (!path) {
        LogBadId(player);
        return;
    }
    if (const std::string failure = WriteSaveFile(*path, player); !failure.empty()) {
        LogFailure(failure, *path);
    }
}

void SaveGameManager::DeletePlayer(const std::shared_ptr<PlayerData>& player) {
    if (player == nullptr) {
        return;
    }
    SetUp();
    DeletePlayerFile(*player);
    users_.RemovePlayer(player);
    OnDataSaved.Raise();
}

void SaveGameManager::DeletePlayerFile(const PlayerData& player) const {
    const auto path = PlayerFilePath(playersFolder_, player.UniqueId());
    if (!path) {
        LogBadId(player);
        return;
    }
    // unlink removes neither a folder nor what a symbolic link points to.
    if (EnsurePlayersFolder() && ::unlink(path->c_str()) != 0 && errno != ENOENT) {
        LogFailure("File cannot be deleted " + LastErrorReason(), *path);
    }
}

bool SaveGameManager::EnsurePlayersFolder() const {
    std::error_code error;
    std::filesystem::create_directories(playersFolder_, error);
    if (error) {
        LogFailure("Profile folder cannot be created (" + error.message() + ")", playersFolder_);
        return false;
    }
    return true;
}

}  // namespace tovik
