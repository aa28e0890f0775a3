/*
 * Tries the candidate folders in order and returns the first that is set, without creating it or
 * checking that it exists. The folder in use is kept separately in a file-level variable, empty
 * until SetPersistentDataFolder is called; resolving does not store anything.
 */
#include "engine/assets/DataFolder.h"

#include <cstdlib>

namespace engine::assets {
namespace {
std::filesystem::path persistentFolder;

std::optional<std::filesystem::path> Environment(const std::string& name) {
    const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
    // A variable set to an empty text counts as unset, so the search moves on to the next
    // candidate.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}
}  // namespace

std::optional<std::filesystem::path> ResolveDataFolder(const DataFolderChoice& choice) {
    if (choice.commandLine && !choice.commandLine->empty()) {
        return *choice.commandLine;
    }
    if (auto fromEnvironment = Environment(choice.environmentVariable)) {
        return *fromEnvironment;
    }
    if (auto dataHome = Environment("XDG_DATA_HOME")) {
        return *dataHome / choice.appName;
    }
    if (auto home = Environment("HOME")) {
        return *home / ".local" / "share" / choice.appName;
    }
    return std::nullopt;
}

const std::filesystem::path& PersistentDataFolder() {
    return persistentFolder;
}

void SetPersistentDataFolder(std::filesystem::path folder) {
    persistentFolder = std::move(folder);
}

}  // namespace engine::assets
