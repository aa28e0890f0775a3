#pragma once

#include <functional>
#include <string>
#include <utility>

#include "src/automation/Command.h"
#include "src/automation/Target.h"

namespace tovik::automation {

// A change to the app, given as the Target call that makes it: empty on success, else why not.
// The note goes with a line that passes.
class TargetChange : public Command {
public:
    using Change = std::function<std::string(Target&)>;

    TargetChange(Change change, std::string note)
        : change_(std::move(change)), note_(std::move(note)) {}

    Outcome Run(Session& session) const override {
        const std::string why = change_(session.App());
        return why.empty() ? Outcome::Pass(note_) : Outcome::Fail(why);
    }

private:
    Change change_;
    std::string note_;
};

}  // namespace tovik::automation
