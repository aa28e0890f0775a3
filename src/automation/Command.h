#pragma once

#include "src/automation/Outcome.h"
#include "src/automation/Session.h"

namespace tovik::automation {

// One parsed line of a script, ready to run any number of times.
class Command {
public:
    virtual ~Command() = default;
    virtual Outcome Run(Session& session) const = 0;
};

}  // namespace tovik::automation
