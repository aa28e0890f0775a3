#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/ControllerDefinition.h"

namespace engine::anim {

// The animation controllers of a folder by name ("menu" is menu.json), each read the first
// time it is asked for and shared from then on.
class ControllerLibrary {
public:
    explicit ControllerLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Null, and logged, for a controller that is missing or malformed.
    std::shared_ptr<const ControllerDefinition> Get(std::string_view name);
    // The same, with the fault in `error` instead of the log.
    std::shared_ptr<const ControllerDefinition> Get(std::string_view name, std::string& error);

private:
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<const ControllerDefinition>, std::less<>> loaded_;
};

}  // namespace engine::anim
