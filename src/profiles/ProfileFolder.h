#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/profiles/PlayerData.h"

namespace tovik {

inline constexpr std::string_view kSaveFileName = "users.txt";
inline constexpr std::string_view kPlayerFileName = "_data.txt";
inline constexpr std::string_view kPlayersFolderName = "players";
// Why a profile is neither saved nor read nor deleted.
inline constexpr std::string_view kBadProfileIdFailure =
    "Profile unique id is not a lowercase hyphenated UUID";
// Every file of the folder with this extension, whatever its name, is read as a profile.
inline constexpr std::string_view kProfileExtension = ".txt";

std::filesystem::path PlayersFolder(const std::filesystem::path& dataFolder);
// Null unless `uniqueId` is a profile id (IsProfileId), so that no other text names a path.
std::optional<std::filesystem::path> PlayerFilePath(const std::filesystem::path& playersFolder,
                                                    std::string_view uniqueId);

struct ProfileFile {
    std::filesystem::path path;
    // Null when the file could not be read.
    std::shared_ptr<PlayerData> player;
    // Why not, short enough to be followed by the path in a log line; else empty.
    std::string failure;
};

// The profile file at `path`, read onto a new default profile. A profile whose id is not a
// profile id cannot be saved under its name again, so it counts as unreadable.
ProfileFile ReadProfileFile(const std::filesystem::path& path);

// Every profile file directly inside `playersFolder`, in the order the listing gives them.
// Only reads: a missing folder gives no files. A folder that cannot be listed gives one entry,
// for the folder, with the failure.
std::vector<ProfileFile> ReadProfileFolder(const std::filesystem::path& playersFolder);

}  // namespace tovik
