#pragma once

#include <optional>
#include <string>

#include "src/automation/Language.h"

namespace tovik::automation {

// How often a sound or an event is wanted since the mark: at least once, or exactly N times.
class WantedCount {
public:
    // At least once.
    WantedCount() = default;
    explicit WantedCount(int exactly) : exactly_(exactly) {}

    // Takes a trailing "count N" off `words`; without one, at least once.
    static std::optional<WantedCount> TakeFrom(Words& words, std::string& why);

    bool Met(int seen) const { return exactly_ ? seen == *exactly_ : seen > 0; }
    // "<what> <verb> 2 times since the mark, wanted exactly 1 time".
    std::string Mismatch(const std::string& what, std::string_view verb, int seen,
                         std::string_view since) const;

private:
    std::optional<int> exactly_;
};

}  // namespace tovik::automation
