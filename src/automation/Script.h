#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/automation/Command.h"
#include "src/automation/Language.h"
#include "src/automation/LineFailure.h"

namespace tovik::automation {

struct ScriptLine {
    // Counted from 1, blank and comment lines included.
    int number = 0;
    // The line without its comment.
    std::string text;
    std::shared_ptr<const Command> command;
};

// The commands of a script, in order, each with the line it came from.
struct Script {
    std::vector<ScriptLine> lines;
};

struct ParseResult {
    Script script;
    // Every line that could not be parsed; the script is only fit to run without any.
    std::vector<LineFailure> errors;

    bool Ok() const { return errors.empty(); }
};

// One command a line; `#` starts a comment, blank lines are ignored, words are separated by
// spaces or tabs.
ParseResult Parse(std::string_view text, const Language& language = StandardLanguage());

}  // namespace tovik::automation
