#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tovik {

struct CappedFileRead {
    std::vector<std::uint8_t> bytes;
    // Empty exactly when the whole file was read.
    std::string failure;
};

// The whole content of the regular file at `path`, refused without reading beyond `maxBytes`
// when it is larger. Symbolic links are not followed, and neither a folder nor a pipe is read.
CappedFileRead ReadCappedFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace tovik
