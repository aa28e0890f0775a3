/*
 * Makes and checks hard links that record which file saveFile was at a given moment.
 * MarkIndexChange links it under a fresh name beside the profile, and SaveFileUnchangedSince later
 * compares the two names.
 */
#include "src/profiles/IndexMarks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "src/profiles/AtomicFileWrite.h"

namespace tovik {
namespace {

// Uses lstat, so a symbolic link is described itself and fails the regular-file check.
std::optional<struct stat> Status(const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

constexpr int kNameAttempts = 16;

}  // namespace

std::optional<std::filesystem::path> MarkIndexChange(const std::filesystem::path& saveFile,
                                                     const std::filesystem::path& profilePath,
                                                     std::string_view suffix) {
    const auto saved = Status(saveFile);
    if (!saved || !S_ISREG(saved->st_mode)) {
        return std::nullopt;
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::filesystem::path mark = UniqueNameBeside(profilePath, suffix);
        // Without AT_SYMLINK_FOLLOW: never a name of whatever a link points to.
        if (::linkat(AT_FDCWD, saveFile.c_str(), AT_FDCWD, mark.c_str(), 0) == 0) {
            return mark;
        }
        // Only a taken name is worth another try; other errors would recur.
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool SaveFileUnchangedSince(const std::filesystem::path& mark,
                            const std::filesystem::path& saveFile) {
    const auto marked = Status(mark);
    const auto saved = Status(saveFile);
    // Inode numbers are unique only within one device, so both must match. If either file is
    // missing, the answer is false.
    return marked && saved && marked->st_dev == saved->st_dev && marked->st_ino == saved->st_ino;
}

}  // namespace tovik
