/*
 * Conditions on speech, of two kinds. One counts the recognizer's reports since the mark and
 * compares the number with a wanted count; the other asks the app for its present speech state and
 * applies a small check that the parser built. The words choose the kind: result, error and
 * end-of-speech count reports, while recording, idle, language and the permission forms look at
 * the state. Both describe in `why` what they found, whether or not the condition holds.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "src/automation/Arguments.h"
#include "src/automation/StandardEntries.h"
#include "src/automation/WantedCount.h"

namespace tovik::automation {
namespace {

using arguments::Quoted;
using Kind = RecognizerReport::Kind;

// The recognizer reported `kind` (with exactly `text`, when one is given) since the mark.
class Reported : public Condition {
public:
    // `name` is the script's word for the kind and serves only the messages; matching goes by
    // `kind`.
    Reported(Kind kind, std::string name, std::optional<std::string> text, WantedCount wanted)
        : kind_(kind), name_(std::move(name)), text_(std::move(text)), wanted_(wanted) {}

    bool Holds(const Session& session, std::string& why) const override {
        const auto reports = session.RecognizerReportsSinceMark();
        const auto seen = static_cast<int>(std::ranges::count_if(reports, [this](const auto& r) {
            // Without a text every report of the kind counts. The optional keeps "no text given"
            // apart from a wanted text that is empty.
            return r.kind == kind_ && (!text_ || r.text == *text_);
        }));
        std::string what = "the " + name_;
        if (text_) {
            what += ' ';
            what += Quoted(*text_);
        }
        why = wanted_.Mismatch(what, "came", seen, session.Since()) + Others(reports);
        return wanted_.Met(seen);
    }

private:
    // What came instead, when a text was wanted.
    std::string Others(std::span<const RecognizerReport> reports) const {
        std::string others;
        for (const RecognizerReport& report : reports) {
            // Repeats are listed each time: when `yes` is wanted and the reports are `no`, `no`
            // and `yes`, the message names `no` twice.
            if (report.kind == kind_ && text_ && report.text != *text_) {
                others += (others.empty() ? "" : ", ") + Quoted(report.text);
            }
        }
        // The plural is the name with an `s`, which fits result and error; end-of-speech is parsed
        // without a text and so adds nothing here.
        return others.empty() ? "" : "; the " + name_ + "s were " + others;
    }

    Kind kind_;
    std::string name_;
    std::optional<std::string> text_;
    WantedCount wanted_;
};

// A check of the speech state at this moment.
class SpeechHolds : public Condition {
public:
    using Check = std::function<bool(const SpeechState&, std::string& why)>;

    explicit SpeechHolds(Check check) : check_(std::move(check)) {}

    bool Holds(const Session& session, std::string& why) const override {
        // Without a state the check is skipped and the condition fails, with `why` as Speech left
        // it.
        const auto state = session.App().Speech(why);
        return state && check_(*state, why);
    }

private:
    Check check_;
};

Parsed<Condition> ParseReported(Kind kind, std::string name, Words words) {
    std::string why;
    // The count comes off first, so that what is left is either the text or nothing.
    const auto wanted = WantedCount::TakeFrom(words, why);
    if (!wanted) {
        return ParseError{why};
    }
    std::optional<std::string> text;
    // End-of-speech takes no text, so a word left over there goes to None and is an error. Result
    // and error without words take that branch as well and leave `text` unset, which matches any
    // text.
    if (kind != Kind::EndOfSpeech && !words.empty()) {
        text = arguments::Single(words, "one text (quote it) [count N]", why);
        if (!text) {
            return ParseError{why};
        }
    } else if (!arguments::None(words, why)) {
        return ParseError{why};
    }
    return std::make_unique<Reported>(kind, std::move(name), std::move(text), *wanted);
}

// A check outlives the parser that made it, so the lambdas passed in capture by value.
Parsed<Condition> Holding(SpeechHolds::Check check) {
    return std::make_unique<SpeechHolds>(std::move(check));
}

Parsed<Condition> ParseRecognizer(Words words, const Language&) {
    constexpr std::string_view kUsage =
        "result [TEXT] [count N], error [TEXT] [count N], end-of-speech [count N], recording, "
        "idle or language TAG";
    std::string why;
    if (words.empty()) {
        return ParseError{arguments::Expected(kUsage, words)};
    }
    const std::string what = words.front();
    words = words.subspan(1);
    if (what == "result" || what == "error" || what == "end-of-speech") {
        const Kind kind = what == "result"  ? Kind::Result
                          : what == "error" ? Kind::Error
                                            : Kind::EndOfSpeech;
        return ParseReported(kind, what, words);
    }
    if (what == "recording" || what == "idle") {
        if (!arguments::None(words, why)) {
            return ParseError{why};
        }
        const bool recording = what == "recording";
        // This `why` is the string given to Holds and not the parser's local of the same name.
        return Holding([recording](const SpeechState& state, std::string& why) {
            // Tells what the state is, not what was wanted, so the message also reads right under
            // `not`.
            why = state.recording ? "the recognizer is recording" : "the recognizer is idle";
            return state.recording == recording;
        });
    }
    if (what == "language") {
        const auto tag = arguments::Single(words, "a language tag (en-US, es-ES)", why);
        if (!tag) {
            return ParseError{why};
        }
        return Holding([tag = *tag](const SpeechState& state, std::string& why) {
            why = "the recognizer listens for " + Quoted(state.language);
            // The whole tag must match: a wanted `en` does not hold for `en-US`.
            return state.language == tag;
        });
    }
    return ParseError{"expected " + std::string(kUsage) + ", got " + Quoted(what)};
}

Parsed<Condition> ParsePermission(Words words, const Language&) {
    std::string why;
    // Tried before Single, because `asked` may have a count behind it while `granted` and
    // `missing` stand alone.
    if (!words.empty() && words.front() == "asked") {
        words = words.subspan(1);
        const auto wanted = WantedCount::TakeFrom(words, why);
        // None is called only once the count was read, so `why` holds the reason of whichever step
        // failed.
        if (!wanted || !arguments::None(words, why)) {
            return ParseError{why};
        }
        return Holding([wanted = *wanted](const SpeechState& state, std::string& why) {
            // This number comes with the state and not from a list cut at the mark. A mark does
            // not reset it, hence the fixed words in place of Since().
            why = wanted.Mismatch("the microphone permission", "was asked for",
                                  state.permissionRequests, "since the start");
            return wanted.Met(state.permissionRequests);
        });
    }
    const auto word = arguments::Single(words, "granted, missing or asked [count N]", why);
    if (!word) {
        return ParseError{why};
    }
    if (*word != "granted" && *word != "missing") {
        return ParseError{"expected granted, missing or asked [count N], got " + Quoted(*word)};
    }
    // Only two words get this far, so anything but `granted` means `missing`.
    const bool granted = *word == "granted";
    return Holding([granted](const SpeechState& state, std::string& why) {
        why = state.permissionGranted ? "the microphone permission is granted"
                                      : "the microphone permission is missing";
        return state.permissionGranted == granted;
    });
}

}  // namespace

void AddSpeechConditions(Table<Condition>& conditions) {
    conditions.Add("recognizer", ParseRecognizer);
    conditions.Add("permission", ParsePermission);
}

}  // namespace tovik::automation
