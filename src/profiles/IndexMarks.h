#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tovik {

// "users.txt" counts the profile files in folder order, so a file that appears or goes moves
// the children after it, and a crash can fall between that file and the new "users.txt".
// A mark, made before the file appears or goes, is a second name of "users.txt" as it was
// then: while the mark and "users.txt" are one file, "users.txt" still counts the folder as it
// was before the change; once "users.txt" has been rewritten, they are two. Marks are named
// after the profile file, "<id>_data.txt.<random><suffix>", and removed once "users.txt" has
// been rewritten.
inline constexpr std::string_view kNewFileMarkSuffix = ".new";
inline constexpr std::string_view kGoneFileMarkSuffix = ".gone";

// The mark for the profile file at `profilePath`, or nothing when none can be made (no
// "users.txt" yet, nothing to count against; a file system without links).
std::optional<std::filesystem::path> MarkIndexChange(const std::filesystem::path& saveFile,
                                                     const std::filesystem::path& profilePath,
                                                     std::string_view suffix);

// Whether "users.txt" is still the file it was when `mark` was made.
bool SaveFileUnchangedSince(const std::filesystem::path& mark,
                            const std::filesystem::path& saveFile);

}  // namespace tovik
