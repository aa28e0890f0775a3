#pragma once

#include <string>
#include <string_view>
#include <vector>

// The platform's plain log: one line per message. Tests capture it to check what was said.
namespace engine {

void Log(std::string_view line);

// While alive, every logged line is recorded here instead of going to standard error.
// Captures nest: the innermost one receives the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend void Log(std::string_view line);
    std::vector<std::string> lines_;
    LogCapture* outer_;
};

}  // namespace engine
