#include "src/profiles/ProfileFolder.h"

#include <algorithm>

#include "src/profiles/PlayerJson.h"
#include "src/profiles/ProfileId.h"
#include "src/profiles/SaveFileIo.h"

namespace tovik {

std::filesystem::path PlayersFolder(const std::filesystem::path& dataFolder) {
    return dataFolder / kPlayersFolderName;
}

std::optional<std::filesystem::path> PlayerFilePath(const std::filesystem::path& playersFolder,
                                                    std::string_view uniqueId) {
    if (!IsProfileId(uniqueId)) {
        return std::nullopt;
    }
    return playersFolder / (std::string(uniqueId) + std::string(kPlayerFileName));
}

ProfileFile ReadProfileFile(const std::filesystem::path& path) {
    auto player = std::make_shared<PlayerData>();
    std::string failure = ReadSaveFile(path, *player);
    if (failure.empty() && !IsProfileId(player->UniqueId())) {
        failure = kBadProfileIdFailure;
    }
    if (!failure.empty()) {
        return {path, nullptr, std::move(failure)};
    }
    return {path, std::move(player), {}};
}

std::vector<ProfileFile> ReadProfileFolder(const std::filesystem::path& playersFolder) {
    std::vector<ProfileFile> files;
    std::error_code error;
    std::filesystem::directory_iterator entry(playersFolder, error);
    if (error == std::errc::no_such_file_or_directory) {
        return files;
    }
    std::vector<std::filesystem::path> paths;
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (entry->path().filename().string().ends_with(kProfileExtension)) {
            paths.push_back(entry->path());
        }
    }
    // The folder lists its files in no fixed order; the remembered current profile is a place
    // in this list, so the list must come out the same on every device and every run.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        files.push_back(ReadProfileFile(path));
    }
    if (error) {
        files.push_back(
            {playersFolder, nullptr, "Profile folder cannot be listed (" + error.message() + ")"});
    }
    return files;
}

}  // namespace tovik
