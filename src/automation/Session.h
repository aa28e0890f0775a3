#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "src/automation/Target.h"

namespace tovik::automation {

// The state of one run of a script: the app it drives and where sounds and events are counted
// from.
class Session {
public:
    explicit Session(Target& app) : app_(app) {}

    Target& App() { return app_; }
    const Target& App() const { return app_; }

    // Sound and event conditions count only what comes after this.
    void Mark();
    std::span<const PlayedSound> SoundsSinceMark() const;
    std::span<const SentEvent> EventsSinceMark() const;
    // "since the start" or "since the mark", for messages about counts.
    std::string_view Since() const;

private:
    Target& app_;
    bool marked_ = false;
    std::size_t soundMark_ = 0;
    std::size_t eventMark_ = 0;
};

}  // namespace tovik::automation
