/*
 * Collects the names of references that are still null and, in debug builds, stops the program
 * when a component has such names.
 */
#include "src/core/Wiring.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace tovik {

std::vector<std::string_view> Wired::Unset(std::initializer_list<Reference> references) {
    std::vector<std::string_view> unset;
    for (const Reference& reference : references) {
        if (reference.target == nullptr) {
            unset.push_back(reference.name);
        }
    }
    return unset;
}

// With NDEBUG defined the body is empty, which leaves the parameter unused.
void Wired::CheckWired([[maybe_unused]] std::string_view component) const {
#ifndef NDEBUG
    const std::vector<std::string_view> missing = MissingReferences();
    if (missing.empty()) {
        return;
    }
    std::string line = std::string(component) + " is built without";
    for (const std::string_view name : missing) {
        line += " " + std::string(name);
    }
    // The line has to be logged first, since abort() ends the process without returning.
    engine::Log(line);
    std::abort();
#endif
}

}  // namespace tovik
