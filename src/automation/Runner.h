#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

#include "src/automation/Language.h"
#include "src/automation/LineFailure.h"
#include "src/automation/Script.h"
#include "src/automation/Target.h"

namespace tovik::automation {

struct RunResult {
    bool passed = true;
    // The line that stopped the script, when it did not pass.
    LineFailure failure;
};

// Runs the commands in order, echoing each to `out`, until one fails. A failure is reported on
// `err` as "line N: <the line>: <why>" followed by the state dump.
RunResult Run(const Script& script, Target& app, std::ostream& out, std::ostream& err);

// Parses, then runs only a script without syntax errors; each syntax error goes to `err`, and
// the first one is the result's failure.
RunResult RunText(std::string_view text, Target& app, std::ostream& out, std::ostream& err,
                  const Language& language = StandardLanguage());

// RunText on a file's contents; a file that cannot be read fails too.
bool RunFile(const std::filesystem::path& file, Target& app, std::ostream& out, std::ostream& err,
             const Language& language = StandardLanguage());

}  // namespace tovik::automation
