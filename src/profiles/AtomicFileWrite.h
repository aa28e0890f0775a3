#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tovik {

// Replaces the file at `path` by `bytes` so that, whatever happens, the file is either the old
// one or the complete new one: the bytes go to a temporary file beside it, which is flushed to
// the disk and then renamed over the old file. On failure the old file stays, the temporary
// file is removed, and the failure is returned; else the answer is empty.
std::string WriteFileAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes);

// Temporary files are "<file name>.<random>.tmp", created exclusively, so that nothing planted
// under a temporary name (a pipe, a link, a folder) is ever opened or blocks a save. Not
// ".txt": a temporary file left by a crash is never taken for a profile.
inline constexpr std::string_view kTemporarySuffix = ".tmp";

// "<file name>.<random><suffix>", a fresh name beside `path` for a file of its own.
std::filesystem::path UniqueNameBeside(const std::filesystem::path& path, std::string_view suffix);

// The name of the file that a file named `name` was made for by UniqueNameBeside with
// `suffix` (or by an older version, which wrote "<file name><suffix>"), else nothing.
std::optional<std::string> NameBesideOf(std::string_view name, std::string_view suffix);

}  // namespace tovik
