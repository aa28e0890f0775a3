#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "src/automation/Target.h"

namespace tovik::automation {

// The state of one run of a script: the app it drives, where sounds and events are counted
// from, the values the script took from the app, and where passing lines are echoed.
class Session {
public:
    // Without `echo`, passing lines are not echoed.
    explicit Session(Target& app, std::ostream* echo = nullptr) : app_(app), echo_(echo) {}

    Target& App() { return app_; }
    const Target& App() const { return app_; }

    // Sound, event and recognizer conditions count only what comes after this.
    void Mark();
    std::span<const PlayedSound> SoundsSinceMark() const;
    std::span<const SentEvent> EventsSinceMark() const;
    std::span<const RecognizerReport> RecognizerReportsSinceMark() const;
    // "since the start" or "since the mark", for messages about counts.
    std::string_view Since() const;

    // Values are named by scripts and read back as $NAME.
    void SetValue(const std::string& name, std::string value);
    std::optional<std::string> Value(std::string_view name) const;

    std::ostream* Echo() { return echo_; }
    // Every line that ran and passed, repeated ones each time.
    int LinesPassed() const { return linesPassed_; }
    void CountPassedLine() { ++linesPassed_; }

private:
    Target& app_;
    std::ostream* echo_;
    bool marked_ = false;
    std::size_t soundMark_ = 0;
    std::size_t eventMark_ = 0;
    std::size_t recognizerMark_ = 0;
    std::map<std::string, std::string, std::less<>> values_;
    int linesPassed_ = 0;
};

}  // namespace tovik::automation
