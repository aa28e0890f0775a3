#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tovik::content {

enum class Command { Build, Check };

struct CommandLine {
    Command command;
    std::filesystem::path contentDir;
    std::filesystem::path outDir;
    // How many clips are made at a time; unset: one per processor.
    std::optional<unsigned> processes;
};

inline constexpr unsigned kMostProcesses = 256;

struct ParsedCommandLine {
    std::optional<CommandLine> options;
    std::string error;  // set when options is not
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace tovik::content
