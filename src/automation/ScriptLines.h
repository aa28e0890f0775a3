#pragma once

#include <optional>
#include <span>

#include "src/automation/LineFailure.h"
#include "src/automation/Script.h"
#include "src/automation/Session.h"

namespace tovik::automation {

// Runs the lines in order, echoing each that passes, until one fails; that line's failure.
std::optional<LineFailure> RunLines(std::span<const ScriptLine> lines, Session& session);

}  // namespace tovik::automation
