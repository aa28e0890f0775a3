/*
 * Captures a file's identity, size and times, so that two states can be compared without reading
 * the file.
 */
#include "src/profiles/UnchangedSaves.h"

#include <tuple>

namespace tovik {
namespace {

auto Fields(const FileState& state) {
    return std::tie(state.device, state.inode, state.size, state.modified.tv_sec,
                    state.modified.tv_nsec, state.changed.tv_sec, state.changed.tv_nsec);
}

}  // namespace

std::optional<FileState> FileState::Of(const std::filesystem::path& path) {
    // lstat does not follow a symbolic link, so a link yields no state, like a missing file or a
    // folder.
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileState{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

bool FileState::operator==(const FileState& other) const {
    return Fields(*this) == Fields(other);
}

}  // namespace tovik
