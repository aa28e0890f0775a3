#pragma once

#include <string>

#include "src/automation/Session.h"

namespace tovik::automation {

// Something a script expects of the app, checked against its state at one moment.
class Condition {
public:
    virtual ~Condition() = default;
    // When it does not hold, `why` says what is seen instead ("the menu is 'Main'").
    virtual bool Holds(const Session& session, std::string& why) const = 0;
};

}  // namespace tovik::automation
