/*
 * Makes a uniquely named folder with mkdtemp and ties its removal to the object's life; an empty
 * path marks an object that owns no folder.
 */
#include "app/tovik/ScratchFolder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace tovik {

std::optional<ScratchFolder> ScratchFolder::Make() {
    std::error_code failure;
    std::string pattern = (std::filesystem::temp_directory_path(failure) / "tovik-XXXXXX").string();
    if (failure || ::mkdtemp(pattern.data()) == nullptr) {
        return std::nullopt;
    }
    return ScratchFolder(pattern);
}

ScratchFolder::~ScratchFolder() {
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

ScratchFolder::ScratchFolder(ScratchFolder&& other) noexcept : path_(std::move(other.path_)) {
    // A moved-from path is not surely empty; clearing it keeps the other object's destructor from
    // deleting the folder this one now owns.
    other.path_.clear();
}

}  // namespace tovik
