#pragma once

#include <string>
#include <utility>

namespace tovik::automation {

// What running one command came to.
struct Outcome {
    bool passed = true;
    // Why it failed, or a short note on how it passed ("after 0.42 s").
    std::string detail;
    // Lines shown below the command's echo, such as a state dump.
    std::string listing;

    static Outcome Pass(std::string note = {}) { return {true, std::move(note), {}}; }
    static Outcome Fail(std::string why) { return {false, std::move(why), {}}; }
};

}  // namespace tovik::automation
