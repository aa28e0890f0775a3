#pragma once

#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>

namespace tovik {

// While alive, every line written to `stream` starts with `prefix`: the app's own messages and
// the engine's log alike, so that a user can tell which program spoke.
class LinePrefix final : private std::streambuf {
public:
    LinePrefix(std::ostream& stream, std::string prefix);
    ~LinePrefix() override;
    LinePrefix(const LinePrefix&) = delete;
    LinePrefix& operator=(const LinePrefix&) = delete;

private:
    int_type overflow(int_type character) override;
    int sync() override;

    std::ostream& stream_;
    std::streambuf* target_;
    std::string prefix_;
    bool atLineStart_ = true;
    // Worker threads log too.
    std::mutex lock_;
};

}  // namespace tovik
