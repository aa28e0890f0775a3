#pragma once

#include <optional>
#include <string>
#include <utility>

#include "src/automation/LineFailure.h"

namespace tovik::automation {

// What running one command came to.
struct Outcome {
    bool passed = true;
    // Why it failed, or a short note on how it passed ("after 0.42 s").
    std::string detail;
    // Lines shown below the command's echo, such as a state dump.
    std::string listing;
    // Set when the failure lies on another line that this one ran, as in a repeated block.
    std::optional<LineFailure> failedLine;

    static Outcome Pass(std::string note = {}) { return {true, std::move(note), {}, {}}; }
    static Outcome Fail(std::string why) { return {false, std::move(why), {}, {}}; }
};

}  // namespace tovik::automation
