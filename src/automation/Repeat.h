#pragma once

#include <vector>

#include "src/automation/Language.h"
#include "src/automation/Script.h"

namespace tovik::automation {

// The command of an until line, "until CONDITION within SECONDS", which ends the block of
// `body` lines: runs them, then checks the condition, again and again until it holds, for at
// most SECONDS of unscaled time.
Parsed<Command> ParseUntil(Words words, const Language& language, std::vector<ScriptLine> body);

}  // namespace tovik::automation
