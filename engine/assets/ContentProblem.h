#pragma once

#include <string>

namespace engine::assets {

// One fault found in the content: which file, which field, what is wrong with it.
struct ContentProblem {
    std::string file;
    std::string field;  // empty when the fault is the file's as a whole
    std::string message;

    std::string Describe() const {
        return file + (field.empty() ? "" : ": " + field) + ": " + message;
    }
    friend bool operator==(const ContentProblem&, const ContentProblem&) = default;
};

}  // namespace engine::assets
