#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tovik::content {

// Nullopt when the file cannot be read; `failure`, when given, then says why.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                       std::string* failure = nullptr);

// Writes through a temporary file renamed over the target, so that an interrupted build never
// leaves half a file under a name that looks complete. Creates the folders on the way. False,
// with `error` set, when the file cannot be written.
bool WriteFileBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                    std::string& error);

}  // namespace tovik::content
