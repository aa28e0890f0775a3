/*
 * Maps the players' folder to profile ids and loaded profiles. ListPlayersFolder sorts each
 * directory entry into a profile, a leftover or something else; ReadProfileFolder reads the
 * profiles by id and turns the other files and a listing failure into entries without a player.
 * Reading passes through the size cap, the NRBF string and the JSON text, and the first stage to
 * fail supplies the failure.
 */
#include "src/profiles/ProfileFolder.h"

#include "src/profiles/AtomicFileWrite.h"
#include "src/profiles/IndexMarks.h"
#include "src/profiles/PlayerJson.h"
#include "src/profiles/ProfileId.h"
#include "src/profiles/SaveFileIo.h"
#include "src/profiles/nrbf/NrbfString.h"

namespace tovik {
namespace {

constexpr std::string_view kNotAProfileFailure =
    "File is not a profile (only <unique id>_data.txt files are), left alone";

// The suffix alone is not enough: NameBesideOf must also accept the name, otherwise the file is
// listed among the others and gets a log line.
bool IsLeftover(std::string_view name) {
    for (const std::string_view suffix :
         {kTemporarySuffix, kNewFileMarkSuffix, kGoneFileMarkSuffix}) {
        if (name.ends_with(suffix) && NameBesideOf(name, suffix)) {
            return true;
        }
    }
    return false;
}

}  // namespace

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

std::optional<std::string> ProfileIdOfFileName(std::string_view name) {
    if (!name.ends_with(kPlayerFileName)) {
        return std::nullopt;
    }
    // What is left must be a whole id: a 45-character name minus the 9 of "_data.txt" leaves the
    // 36 that IsProfileId demands.
    name.remove_suffix(kPlayerFileName.size());
    if (!IsProfileId(name)) {
        return std::nullopt;
    }
    return std::string(name);
}

PlayersListing ListPlayersFolder(const std::filesystem::path& playersFolder) {
    PlayersListing listing;
    std::error_code error;
    std::filesystem::directory_iterator entry(playersFolder, error);
    // A folder not yet made counts as empty; other errors skip the loop and become the failure
    // below.
    if (error == std::errc::no_such_file_or_directory) {
        return listing;
    }
    // An error while stepping ends the loop but keeps the names gathered so far, so a listing can
    // hold both profiles and a failure.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (auto id = ProfileIdOfFileName(name)) {
            listing.profileIds.push_back(std::move(*id));
        } else if (IsLeftover(name)) {
            listing.leftovers.push_back(std::move(name));
        } else {
            listing.others.push_back(std::move(name));
        }
    }
    if (error) {
        listing.failure = "Profile folder cannot be listed (" + error.message() + ")";
    }
    return listing;
}

// The id must pass IsProfileId, because the optional path is dereferenced unchecked; ids from
// ListPlayersFolder already have.
ProfileFile ReadProfileFile(const std::filesystem::path& playersFolder, const std::string& id) {
    return ReadProfileFileAt(*PlayerFilePath(playersFolder, id), id);
}

ProfileFile ReadProfileFileAt(const std::filesystem::path& path, const std::string& id) {
    auto player = std::make_shared<PlayerData>();
    ProfileFile file{path, nullptr, {}, {}};
    const CappedFileRead read = ReadCappedFile(path, kMaxSaveFileBytes);
    file.failure = read.failure;
    if (file.failure.empty()) {
        const nrbf::DecodeResult decoded = nrbf::DecodeString(read.bytes);
        file.failure =
            decoded.text ? ApplyJsonText(*decoded.text, *player, file.notes) : decoded.failure;
    }
    // Without this check, one child's file copied under another id's name would load that child
    // twice.
    if (file.failure.empty() && player->UniqueId() != id) {
        file.failure = "Profile unique id is not the one of its file's name";
    }
    // The player is handed over only here, so it is set exactly when the failure is empty.
    if (file.failure.empty()) {
        file.player = std::move(player);
    }
    return file;
}

std::vector<ProfileFile> ReadProfileFolder(const std::filesystem::path& playersFolder) {
    const PlayersListing listing = ListPlayersFolder(playersFolder);
    std::vector<ProfileFile> files;
    for (const std::string& id : listing.profileIds) {
        files.push_back(ReadProfileFile(playersFolder, id));
    }
    for (const std::string& name : listing.others) {
        files.push_back({playersFolder / name, nullptr, std::string(kNotAProfileFailure), {}});
    }
    if (!listing.failure.empty()) {
        // This entry carries the folder's own path, by which SaveGameManager::LoadPlayers tells it
        // from a stray file.
        files.push_back({playersFolder, nullptr, listing.failure, {}});
    }
    return files;
}

}  // namespace tovik
