#pragma once

#include <optional>
#include <string>

#include "src/automation/Session.h"

namespace tovik::automation {

// Something a script reads off the app to use on later lines, as the text an object shows.
class Value {
public:
    virtual ~Value() = default;
    // The value now, or nullopt with `why` set.
    virtual std::optional<std::string> Read(const Session& session, std::string& why) const = 0;
};

}  // namespace tovik::automation
