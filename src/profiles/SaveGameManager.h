#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "src/profiles/ProfileFolder.h"
#include "src/profiles/UsersData.h"

namespace tovik {

// Keeps the profiles on the device: "users.txt" holds the current index, and the folder
// "players" one file per child, named by its unique id, all in the persistent data folder.
// Lives for the whole run. Every failure is one log line and never loses a stored profile.
class SaveGameManager : public engine::Component, public engine::SingleInstance<SaveGameManager> {
public:
    static constexpr std::string_view SAVE_FILE_NAME = kSaveFileName;
    static constexpr std::string_view PLAYER_FILE_NAME = kPlayerFileName;
    static constexpr std::string_view PLAYERS_FOLDER_NAME = kPlayersFolderName;

    // The registered one; else the first live one in the loaded scenes, which is then
    // registered and set up; else null.
    static SaveGameManager* Instance();

    // Once, at start-up: the current index, then every profile file in listing order.
    void LoadData();
    // Rewrites every profile and then "users.txt".
    void SaveData();
    // Deletes the profile's file and drops it from the list; "users.txt" waits for the next save.
    void DeletePlayer(const std::shared_ptr<PlayerData>& player);

    bool IsLoaded() const { return isLoaded_; }
    ::tovik::UsersData& UsersData() { return users_; }
    const ::tovik::UsersData& UsersData() const { return users_; }
    std::shared_ptr<PlayerData> CurrentPlayer() const { return users_.GetCurrentPlayer(); }

    engine::Event<> OnDataLoaded;
    engine::Event<> OnDataSaved;

protected:
    void Awake() override;

private:
    // Runs once, whether the manager claims its place when it is created or is first found by
    // Instance(). The operations run it too, so that none uses a path not yet computed.
    void SetUp();
    void LoadCurrentIndex();
    std::vector<std::shared_ptr<PlayerData>> LoadPlayers() const;
    void SavePlayer(const PlayerData& player) const;
    static ::tovik::UsersData AsStored(const ::tovik::UsersData& users);
    void DeletePlayerFile(const PlayerData& player) const;
    bool EnsurePlayersFolder() const;

    bool setUp_ = false;
    bool isLoaded_ = false;
    std::filesystem::path saveFilePath_;
    std::filesystem::path playersFolder_;
    ::tovik::UsersData users_;
};

}  // namespace tovik
