#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "src/profiles/AtomicFileWrite.h"
#include "src/profiles/CappedFileRead.h"
#include "src/profiles/RecordFile.h"

namespace tovik {

// A save file is a few kilobytes even with every level completed; a larger one is damaged and
// is refused before it costs a large allocation.
inline constexpr std::size_t kMaxSaveFileBytes = 1024 * 1024;

// Applies the save file at `path` onto `record`; the failure, with `record` untouched, or empty.
template <class Record>
std::string ReadSaveFile(const std::filesystem::path& path, Record& record) {
    const CappedFileRead read = ReadCappedFile(path, kMaxSaveFileBytes);
    if (!read.failure.empty()) {
        return read.failure;
    }
    return DecodeRecordFile(read.bytes, record);
}

// The failure, with the old file in place, or empty. A file that already holds exactly these
// bytes is left alone: every save rewrites every profile, and each rewrite costs a flush to the
// disk, which is what makes saving slow on a phone's storage.
template <class Record>
std::string WriteSaveFile(const std::filesystem::path& path, const Record& record) {
    const std::vector<std::uint8_t> bytes = EncodeRecordFile(record);
    const CappedFileRead current = ReadCappedFile(path, kMaxSaveFileBytes);
    if (current.failure.empty() && current.bytes == bytes) {
        return {};
    }
    return WriteFileAtomically(path, bytes);
}

}  // namespace tovik
