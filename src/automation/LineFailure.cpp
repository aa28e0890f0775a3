/*
 * Joins a line's number, text and failure reason into one message.
 */
#include "src/automation/LineFailure.h"

namespace tovik::automation {

std::string LineFailure::Message() const {
    return "line " + std::to_string(line) + ": " + text + ": " + why;
}

}  // namespace tovik::automation
