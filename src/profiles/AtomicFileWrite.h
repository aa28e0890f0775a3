#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace tovik {

// Replaces the file at `path` by `bytes` so that, whatever happens, the file is either the old
// one or the complete new one: the bytes go to a temporary file beside it (its name with
// kTemporarySuffix), which is flushed to the disk and then renamed over the old file. On
// failure the old file stays, the temporary file is removed, and the failure is returned;
// else the answer is empty.
std::string WriteFileAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes);

// Not ".txt": a temporary file left by a crash is never taken for a profile.
inline constexpr const char* kTemporarySuffix = ".tmp";

}  // namespace tovik
