#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct WholeFile {
    std::optional<std::string> bytes;
    // Set when `bytes` is not, in words that follow the file's name: "is a folder, not a file",
    // "does not exist", "cannot be read (Permission denied)".
    std::string failure;
};

// Everything in the file. A folder, a missing file or a failed read come back as a failure,
// never as an exception or as an empty file.
WholeFile ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine
