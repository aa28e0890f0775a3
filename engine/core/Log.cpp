/*
 * Sends each log line to the innermost living capture, or to standard error when there is none;
 * captures form a stack linked through outer_.
 */
#include "engine/core/Log.h"

#include <iostream>

namespace engine {
namespace {
LogCapture* innermostCapture = nullptr;
}

void Log(std::string_view line) {
    if (innermostCapture != nullptr) {
        innermostCapture->lines_.emplace_back(line);
        return;
    }
    std::cerr << line << '\n';
}

LogCapture::LogCapture() : outer_(innermostCapture) {
    innermostCapture = this;
}

LogCapture::~LogCapture() {
    // Captures must end in reverse order of their creation.
    innermostCapture = outer_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
