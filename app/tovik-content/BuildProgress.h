#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace tovik::content {

// "en 310/1000": a line at every tenth of a group of clips and one at its end, so that a long
// build shows it is moving without flooding the log. Silent until a clip of the group had to be
// made: a group that comes whole from the cache says nothing.
class BuildProgress {
public:
    BuildProgress(std::ostream& log, std::string group, std::size_t total)
        : log_(log), group_(std::move(group)), total_(total) {}

    void Advance(bool madeNow);

private:
    std::ostream& log_;
    std::string group_;
    std::size_t total_;
    std::size_t done_ = 0;
    std::size_t tenthsShown_ = 0;
    bool anyMade_ = false;
};

}  // namespace tovik::content
