/*
 * Deals with the temporary files and marks an interrupted save left beside the profile files.
 * RepairLeftovers goes over the listed leftovers twice: the marks come first and fill the `going`
 * and `uncounted` sets, then each temporary file is renamed into place or handed to Remove,
 * depending on those sets and on what is on disk. Marks are not deleted here but returned for the
 * caller to remove later. RemoveTemporaryFiles works on its own, scanning a folder for the
 * temporary files of one named file.
 */
#include "src/profiles/LeftoverRepair.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "src/profiles/AtomicFileWrite.h"
#include "src/profiles/FileDescriptor.h"
#include "src/profiles/IndexMarks.h"

namespace tovik {
namespace {

struct Leftover {
    std::filesystem::path path;
    std::string suffix;
    std::string id;
};

// The leftovers that belong to a profile file, with the profile's id.
std::vector<Leftover> ProfileLeftovers(const std::filesystem::path& playersFolder,
                                       const std::vector<std::string>& names) {
    std::vector<Leftover> leftovers;
    for (const std::string& name : names) {
        for (const std::string_view suffix :
             {kTemporarySuffix, kNewFileMarkSuffix, kGoneFileMarkSuffix}) {
            // A name that yields no profile id under one of the three suffixes is dropped here, so
            // it is neither repaired nor removed.
            const auto target = NameBesideOf(name, suffix);
            const auto id = target ? ProfileIdOfFileName(*target) : std::nullopt;
            if (id) {
                leftovers.push_back({playersFolder / name, std::string(suffix), *id});
                break;
            }
        }
    }
    return leftovers;
}

bool IsFolder(const std::filesystem::path& path) {
    struct stat status {};
    // lstat does not follow links, so a link to a folder is not taken for a folder and Remove
    // unlinks the link itself.
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool Exists(const std::filesystem::path& path) {
    struct stat status {};
    // An error other than ENOENT counts as existing: rename would replace the target, so a file
    // that merely cannot be examined must not look missing.
    return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

void Remove(const std::filesystem::path& path, std::vector<std::string>& notes) {
    // unlink removes neither a folder nor what a link points to.
    if (IsFolder(path)) {
        notes.push_back("Folder under a temporary name left alone " + path.string());
    } else if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        notes.push_back("Temporary file cannot be removed " + LastErrorReason() + " " +
                        path.string());
    }
}

// Whether the temporary file holds the whole profile of `id`.
bool HoldsWholeProfile(const std::filesystem::path& path, const std::string& id) {
    return ReadProfileFileAt(path, id).player != nullptr;
}

// The file put back is one "users.txt" does not count: a mark says so until "users.txt" has
// been written again, should this start be cut short too.
void PutBack(const Leftover& temporary, const std::filesystem::path& target,
             const std::filesystem::path& saveFile, RepairedLeftovers& repaired) {
    // A mark that already tells the same is enough.
    if (!repaired.uncounted.contains(temporary.id)) {
        // The mark comes before the rename, so a stop between the two cannot leave the file back
        // in place without it. When no mark is returned, the rename still goes ahead.
        if (auto mark = MarkIndexChange(saveFile, target, kNewFileMarkSuffix)) {
            repaired.marks.push_back(std::move(*mark));
        }
    }
    // A failed rename leaves the temporary file where it is, so a later start can try again.
    if (std::rename(temporary.path.c_str(), target.c_str()) != 0) {
        repaired.notes.push_back("Profile cannot be put back from its temporary file " +
                                 LastErrorReason() + " " + target.string());
        return;
    }
    repaired.uncounted.insert(temporary.id);
    repaired.notes.push_back("Profile put back from its temporary file " + target.string());
}

}  // namespace

RepairedLeftovers RepairLeftovers(const std::filesystem::path& playersFolder,
                                  const std::filesystem::path& saveFile,
                                  const PlayersListing& listing) {
    RepairedLeftovers repaired;
    const std::vector<Leftover> leftovers = ProfileLeftovers(playersFolder, listing.leftovers);
    for (const Leftover& mark : leftovers) {
        if (mark.suffix == kTemporarySuffix) {
            continue;
        }
        // An unchanged save file means opposite things for the two marks. After a new-file mark it
        // does not yet count the new profile, so the id is uncounted. After a gone-file mark it
        // still counts the deleted one, so the id becomes uncounted only once the save file has
        // changed.
        const bool countedAsBefore = SaveFileUnchangedSince(mark.path, saveFile);
        if (mark.suffix == kGoneFileMarkSuffix) {
            repaired.going.insert(mark.id);
            if (!countedAsBefore) {
                repaired.uncounted.insert(mark.id);
            }
        } else if (countedAsBefore) {
            repaired.uncounted.insert(mark.id);
        }
        repaired.marks.push_back(mark.path);
    }
    // This needs the finished `going` set, since a temporary file may be listed ahead of the mark
    // for the same profile.
    for (const Leftover& temporary : leftovers) {
        if (temporary.suffix != kTemporarySuffix) {
            continue;
        }
        const std::filesystem::path target = *PlayerFilePath(playersFolder, temporary.id);
        // The file is read last, only when nothing else rules it out. If two temporary files hold
        // the same profile, the first is put back, Exists is then true for the second, and that
        // one is removed.
        if (!repaired.going.contains(temporary.id) && !Exists(target) &&
            HoldsWholeProfile(temporary.path, temporary.id)) {
            PutBack(temporary, target, saveFile, repaired);
            continue;
        }
        Remove(temporary.path, repaired.notes);
    }
    return repaired;
}

void RemoveTemporaryFiles(const std::filesystem::path& folder, std::string_view fileName) {
    // Notes about files that could not be removed are dropped, as this function returns nothing.
    std::vector<std::string> ignored;
    std::error_code error;
    // Opening the folder and stepping through it both report through `error` instead of throwing,
    // so a missing folder simply means no loop.
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (NameBesideOf(entry->path().filename().string(), kTemporarySuffix) == fileName) {
            Remove(entry->path(), ignored);
        }
    }
}

}  // namespace tovik
