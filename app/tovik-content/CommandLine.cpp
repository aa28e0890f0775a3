/*
 * Turns the program's arguments into either a complete set of options or one error message, never
 * both. The command has to come first; the options after it may stand in any order, and a repeated
 * one overrides the earlier value. Parsing stops at the first fault.
 */
#include "app/tovik-content/CommandLine.h"

#include <charconv>

namespace tovik::content {

const char* const kUsage =
    "usage: tovik-content build|check --content DIR --out DIR [--processes N]\n"
    "  build  make every clip and sound catalogue asset of the content into DIR\n"
    "         (only what changed since the last build: the cache is DIR/cache),\n"
    "         N at a time (default: one per processor; any N makes the same bytes)\n"
    "  check  count, per block and language, the entries that still lack a clip\n";

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty() || (arguments[0] != "build" && arguments[0] != "check")) {
        return {std::nullopt, "the first argument is the command: build or check"};
    }
    CommandLine options{arguments[0] == "build" ? Command::Build : Command::Check, {}, {}, {}};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // An option that stands last has no value, fails each test below and ends in the "unknown
        // or incomplete" message.
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--content" && hasValue) {
            // Steps over the value as well, so that the loop does not take it for an option.
            options.contentDir = arguments[++i];
        } else if (arguments[i] == "--out" && hasValue) {
            options.outDir = arguments[++i];
        } else if (arguments[i] == "--processes" && hasValue) {
            const std::string& count = arguments[++i];
            unsigned value = 0;
            const auto [end, failure] =
                std::from_chars(count.data(), count.data() + count.size(), value);
            // The end must be that of the text, or "8x" would pass as 8. An unsigned value takes
            // no minus sign, and 0 and 257 fall outside the range.
            if (failure != std::errc{} || end != count.data() + count.size() || value == 0 ||
                value > kMostProcesses) {
                return {std::nullopt, "--processes takes a whole number from 1 to " +
                                          std::to_string(kMostProcesses) + ", not \"" + count +
                                          "\""};
            }
            options.processes = value;
        } else {
            return {std::nullopt, "unknown or incomplete option \"" + arguments[i] + "\""};
        }
    }
    // Checked after the loop, as the order is free. An empty value such as --out "" is refused
    // here too.
    if (options.contentDir.empty() || options.outDir.empty()) {
        return {std::nullopt, "both --content DIR and --out DIR are needed"};
    }
    return {options, {}};
}

}  // namespace tovik::content
