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

std::filesystem::path PlayersFolder(const std::filesystem::path& dataFolder);
// Null unless `uniqueId` is a profile id (IsProfileId), so that no other text names a path.
std::optional<std::filesystem::path> PlayerFilePath(const std::filesystem::path& playersFolder,
                                                    std::string_view uniqueId);
// The id of a profile file's name, "<id>_data.txt"; else nothing. A copy such as
// "<id>_data - Copy.txt" is no profile: two files would load as one child twice.
std::optional<std::string> ProfileIdOfFileName(std::string_view name);

// The names directly inside the players' folder, each list in the order the folder lists them:
// that order is the one the current index of "users.txt" counts in.
struct PlayersListing {
    // The ids of the profile files.
    std::vector<std::string> profileIds;
    // What a save left behind, temporary files and marks, by file name.
    std::vector<std::string> leftovers;
    // Anything else, by file name: never read, never written.
    std::vector<std::string> others;
    // Why the folder could not be listed to the end; else empty.
    std::string failure;
};
PlayersListing ListPlayersFolder(const std::filesystem::path& playersFolder);

struct ProfileFile {
    std::filesystem::path path;
    // Null when the file could not be read.
    std::shared_ptr<PlayerData> player;
    // Why not, short enough to be followed by the path in a log line; else empty.
    std::string failure;
    // What was mended on reading (one line each, the path to follow), with the profile kept.
    std::vector<std::string> notes;
};

// The profile file of `id` in `playersFolder`, read onto a new default profile. A profile whose
// stored id is not the one of its file's name counts as unreadable.
ProfileFile ReadProfileFile(const std::filesystem::path& playersFolder, const std::string& id);
// The same for a file at `path` that should hold the profile of `id`.
ProfileFile ReadProfileFileAt(const std::filesystem::path& path, const std::string& id);

// Every profile file directly inside `playersFolder`, in the order the listing gives them, then
// one unreadable entry for each other file (leftovers of a save aside). Only reads: a missing
// folder gives no files. A folder that cannot be listed gives one entry, for the folder, with
// the failure.
std::vector<ProfileFile> ReadProfileFolder(const std::filesystem::path& playersFolder);

}  // namespace tovik
