#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::assets {

// Where an app keeps what it writes: a command-line choice wins, then the environment variable
// the app names, then the user's per-application data folder ($XDG_DATA_HOME/<app>, else
// ~/.local/share/<app>, as the desktop platforms do). Nothing when none of them is set: a folder
// made up from the working directory would scatter a child's data wherever the app was started.
struct DataFolderChoice {
    std::string appName;
    std::string environmentVariable;
    std::optional<std::filesystem::path> commandLine;
};

std::optional<std::filesystem::path> ResolveDataFolder(const DataFolderChoice& choice);

// The folder the running app writes to; set once at start-up (tests set their own).
const std::filesystem::path& PersistentDataFolder();
void SetPersistentDataFolder(std::filesystem::path folder);

}  // namespace engine::assets
