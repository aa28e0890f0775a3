#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "src/profiles/SaveFileIo.h"

namespace tovik {

// The state of one file as the folder shows it. A replacement or removal always changes it; a
// write in place changes it unless it keeps the size within the file system's clock tick.
struct FileState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static std::optional<FileState> Of(const std::filesystem::path& path);
    bool operator==(const FileState& other) const;
};

// Remembers what each file was last written with, so a save after a play encodes and compares
// only the children whose data changed: for the others the file is still the one written, and
// its record the same. A file touched by anything else since is written as a new one would be.
template <class Record>
class UnchangedSaves {
public:
    // The file at `path` is still the one written with `record`, untouched since.
    bool Unchanged(const std::filesystem::path& path, const Record& record) const {
        const auto known = written_.find(path);
        return known != written_.end() && known->second.record == record &&
               FileState::Of(path) == known->second.file;
    }

    // As WriteSaveFile, remembering what the file now holds.
    std::string Write(const std::filesystem::path& path, const Record& record) {
        std::string failure = WriteSaveFile(path, record);
        const std::optional<FileState> file = FileState::Of(path);
        if (failure.empty() && file) {
            written_.insert_or_assign(path, Written{record, *file});
        } else {
            written_.erase(path);
        }
        return failure;
    }

    void Forget(const std::filesystem::path& path) { written_.erase(path); }

private:
    struct Written {
        Record record;
        FileState file;
    };
    std::map<std::filesystem::path, Written> written_;
};

}  // namespace tovik
