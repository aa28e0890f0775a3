#pragma once

#include <string>

namespace tovik::automation {

// A line of a script that could not be parsed, or that failed when it ran.
struct LineFailure {
    int line = 0;
    // The line without its comment.
    std::string text;
    std::string why;

    // "line 3: wait x: expected a number of seconds, got 'x'"
    std::string Message() const;
};

}  // namespace tovik::automation
