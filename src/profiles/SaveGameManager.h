#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "src/profiles/ProfileFolder.h"
#include "src/profiles/SaveProblem.h"
#include "src/profiles/UnchangedSaves.h"
#include "src/profiles/UsersData.h"

namespace tovik {

struct RepairedLeftovers;

// Keeps the profiles on the device: "users.txt" holds the current index, and the folder
// "players" one file per child, named by its unique id, all in the persistent data folder.
// Lives for the whole run. Every failure is one log line and never loses a stored profile;
// what puts a child's progress at stake is also raised as a problem, once, for the parent.
class SaveGameManager : public engine::Component, public engine::SingleInstance<SaveGameManager> {
public:
    static constexpr std::string_view SAVE_FILE_NAME = kSaveFileName;
    static constexpr std::string_view PLAYER_FILE_NAME = kPlayerFileName;
    static constexpr std::string_view PLAYERS_FOLDER_NAME = kPlayersFolderName;

    // The registered one; else the first live one in the loaded scenes, which is then
    // registered and set up; else null.
    static SaveGameManager* Instance();

    // Once, at start-up: every profile file in listing order, then the current one by the
    // stored index, counted over the folder as it was when the index was written.
    void LoadData();
    // Rewrites every profile and then "users.txt".
    void SaveData();
    // Deletes the profile's files and drops it from the list; "users.txt" is written at once.
    void DeletePlayer(const std::shared_ptr<PlayerData>& player);

    bool IsLoaded() const { return isLoaded_; }
    ::tovik::UsersData& UsersData() { return users_; }
    const ::tovik::UsersData& UsersData() const { return users_; }
    std::shared_ptr<PlayerData> CurrentPlayer() const { return users_.GetCurrentPlayer(); }

    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    // Every problem raised so far, oldest first.
    const std::vector<SaveProblem>& Problems() const { return problems_; }

    engine::Event<> OnDataLoaded;
    engine::Event<> OnDataSaved;
    engine::Event<SaveProblem> OnProblem;
    // Raised inside a save between the profile files and "users.txt", the moment a crash
    // costs the most: for the tools and tests that check what such a crash leaves.
    engine::Event<> OnProfilesWritten;

protected:
    void Awake() override;

private:
    // Runs once, whether the manager claims its place when it is created or is first found by
    // Instance(). The operations run it too, so that none uses a path not yet computed.
    void SetUp();
    // The stored index, or nothing without a readable "users.txt".
    std::optional<int> LoadStoredIndex() const;
    std::vector<std::shared_ptr<PlayerData>> LoadPlayers();
    // Makes current the child the stored index names, counted over the folder as it was then.
    // Whether "users.txt" must be written again to say so.
    bool ChooseCurrent(std::optional<int> storedIndex, const RepairedLeftovers& repaired);
    // A deletion cut short is finished: first the child leaves the list, then, once the index
    // no longer counts it, its files go.
    void ForgetGoing(const RepairedLeftovers& repaired);
    void DeleteGoingFiles(const RepairedLeftovers& repaired);
    bool SavePlayer(const PlayerData& player);
    // The current child's place among the files now in the folder: what the next load counts.
    std::optional<int> IndexOnDisk() const;
    bool SaveUsersFile();
    void RemoveMarks();
    bool DeletePlayerFile(const std::string& uniqueId);
    // The failure, or empty once the folder exists as a real folder, never a link.
    std::string EnsurePlayersFolder() const;
    void CheckFolderWritable();
    void ReportSave(bool succeeded);
    void Raise(SaveProblem problem);

    bool setUp_ = false;
    bool isLoaded_ = false;
    // Set while saves keep failing, so the parent hears of it once.
    bool saveFailureRaised_ = false;
    std::filesystem::path dataFolder_;
    std::filesystem::path saveFilePath_;
    std::filesystem::path playersFolder_;
    ::tovik::UsersData users_;
    // Marks of the files that appeared or went since "users.txt" was last written.
    std::vector<std::filesystem::path> marks_;
    std::vector<SaveProblem> problems_;
    UnchangedSaves<PlayerData> savedPlayers_;
};

}  // namespace tovik
