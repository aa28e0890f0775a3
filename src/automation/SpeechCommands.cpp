/*
 * Parses the script commands that set up speech for the app: what is said, what the recognizer
 * does and how the permission request is answered. Each parser takes off the trailing options
 * first, then the word that must remain, and fills a plain Utterance, RecognizerScript or
 * PermissionScript. That value is copied into a callback held by a TargetChange command. Words are
 * therefore checked while the script is parsed, and the app is touched only when the callback
 * runs.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "src/automation/Arguments.h"
#include "src/automation/StandardEntries.h"
#include "src/automation/TargetChange.h"

namespace tovik::automation {
namespace {

// Loud enough to count as a noisy room, well short of clipping.
constexpr double kDefaultNoiseLevel = 0.3;
// Compared exactly, case included. `never` is not a status and is handled apart in
// ParseRecognizer.
constexpr const char* kAuthorizationStatuses[] = {"Authorized", "Denied", "NotDetermined",
                                                  "Restricted"};

// A trailing "after SECONDS", 0 without one; nullopt, with `why`, when it is not a time.
std::optional<double> TakeAfter(Words& words, std::string& why) {
    const auto after = arguments::TakeOption(words, "after");
    // No option gives 0, and nullopt means a time that could not be read. Callers test the result
    // before they parse the next word, so that the first reason stays in `why`.
    return after ? arguments::Seconds(*after, why) : 0.0;
}

// A trailing bare `flag` word, taken off.
bool TakeFlag(Words& words, std::string_view flag) {
    // Only the last word is looked at, so a flag has to be taken before the options that stand in
    // front of it.
    if (!words.empty() && words.back() == flag) {
        // Words is a view, so this shortens what the caller still has to parse and leaves the
        // words themselves alone.
        words = words.first(words.size() - 1);
        return true;
    }
    return false;
}

std::optional<std::string> TakeLanguage(Words& words, std::string& why) {
    // A missing option gives an empty string, which is a valid result; only a wrong language gives
    // nullopt. Callers must test the optional, not the string.
    const std::string language = arguments::TakeOption(words, "language").value_or("");
    if (!language.empty() && language != "English" && language != "Spanish") {
        why = "expected the language English or Spanish, got " + arguments::Quoted(language);
        return std::nullopt;
    }
    return language;
}

// The change runs after the parser has returned, so the callback has to own what it uses; the
// lambdas here capture their scripts by value.
Parsed<Command> Made(TargetChange::Change change, std::string note = {}) {
    return std::make_unique<TargetChange>(std::move(change), std::move(note));
}

Parsed<Command> ParseSay(Words words, const Language&) {
    constexpr std::string_view kUsage =
        "clip NAME [language L], text TEXT [language L], file PATH or noise SECONDS [level A]";
    std::string why;
    if (words.empty()) {
        return ParseError{arguments::Expected(kUsage, words)};
    }
    const std::string source = words.front();
    words = words.subspan(1);
    Utterance utterance;
    if (source == "clip" || source == "text") {
        // With a wrong language Single is not called at all, so its message cannot replace the one
        // already in `why`.
        const auto language = TakeLanguage(words, why);
        const auto what =
            language ? arguments::Single(words, "one word (quote a text)", why) : std::nullopt;
        if (!what) {
            return ParseError{why};
        }
        utterance = {source == "clip" ? Utterance::Source::Clip : Utterance::Source::Text, *what,
                     *language, 0, 0};
    } else if (source == "file") {
        const auto file = arguments::Single(words, "a WAV file", why);
        if (!file) {
            return ParseError{why};
        }
        utterance = {Utterance::Source::File, *file, {}, 0, 0};
    } else if (source == "noise") {
        const auto levelWord = arguments::TakeOption(words, "level");
        // No `level` gives the default, while one that is not a number gives nullopt and is
        // refused below together with values outside 0 to 1. Both ends are allowed.
        const auto level = levelWord ? arguments::Number(*levelWord) : kDefaultNoiseLevel;
        if (!level || *level < 0 || *level > 1) {
            return ParseError{"expected a level from 0 to 1, got " +
                              arguments::Quoted(levelWord.value_or(""))};
        }
        const auto word = arguments::Single(words, "a number of seconds", why);
        const auto seconds = word ? arguments::Seconds(*word, why) : std::nullopt;
        if (!seconds) {
            return ParseError{why};
        }
        utterance = {Utterance::Source::Noise, {}, {}, *seconds, *level};
    } else {
        return ParseError{"expected " + std::string(kUsage) + ", got " + arguments::Quoted(source)};
    }
    return Made([utterance](Target& app) { return app.Say(utterance); });
}

Parsed<Command> ParseRecognizer(Words words, const Language&) {
    constexpr std::string_view kUsage =
        "result TEXT [after S], error TEXT [after S] [on-start], nothing, authorization STATUS "
        "[after S], authorization never, available or unavailable";
    std::string why;
    if (words.empty()) {
        return ParseError{arguments::Expected(kUsage, words)};
    }
    const std::string what = words.front();
    words = words.subspan(1);
    RecognizerScript script;
    if (what == "result" || what == "error") {
        script.kind =
            what == "result" ? RecognizerScript::Kind::Result : RecognizerScript::Kind::Error;
        // The flag stands behind `after S`, so it must come off first or `after` would no longer
        // be trailing. In `error busy after 2 on-start` the flag goes, then `after 2`, and `busy`
        // is left as the text. For `result` the first test fails and the word is not taken as a
        // flag.
        script.onStart = what == "error" && TakeFlag(words, "on-start");
        const auto after = TakeAfter(words, why);
        const auto text =
            after ? arguments::Single(words, "one word (quote a text)", why) : std::nullopt;
        if (!text) {
            return ParseError{why};
        }
        script.text = *text;
        script.after = *after;
    } else if (what == "nothing" || what == "available" || what == "unavailable") {
        if (!arguments::None(words, why)) {
            return ParseError{why};
        }
        script.kind = what == "nothing" ? RecognizerScript::Kind::Nothing
                                        : RecognizerScript::Kind::Availability;
        // `available` and `unavailable` share one kind and differ only here; for `nothing` this is
        // false.
        script.available = what == "available";
    } else if (what == "authorization") {
        script.kind = RecognizerScript::Kind::Authorization;
        const auto after = TakeAfter(words, why);
        const auto status =
            after ? arguments::Single(words, "a status or never", why) : std::nullopt;
        if (!status) {
            return ParseError{why};
        }
        if (*status != "never" && std::ranges::find(kAuthorizationStatuses, *status) ==
                                      std::end(kAuthorizationStatuses)) {
            return ParseError{
                "expected Authorized, Denied, NotDetermined, Restricted or never, got " +
                arguments::Quoted(*status)};
        }
        // `never` travels as an empty text, which cannot be mistaken for one of the statuses.
        script.text = *status == "never" ? "" : *status;
        script.after = *after;
    } else {
        return ParseError{"expected " + std::string(kUsage) + ", got " + arguments::Quoted(what)};
    }
    return Made([script](Target& app) { return app.ScriptRecognizer(script); });
}

Parsed<Command> ParsePermission(Words words, const Language&) {
    std::string why;
    const auto after = TakeAfter(words, why);
    const auto answer =
        after ? arguments::Single(words, "granted, refused or never [after S]", why) : std::nullopt;
    if (!answer) {
        return ParseError{why};
    }
    // The answer stays nullopt for `never`, which keeps it apart from a refusal, stored as false.
    PermissionScript script{std::nullopt, *after};
    if (*answer == "granted" || *answer == "refused") {
        script.granted = *answer == "granted";
    } else if (*answer != "never") {
        return ParseError{"expected granted, refused or never, got " + arguments::Quoted(*answer)};
    }
    return Made([script](Target& app) { return app.ScriptPermission(script); });
}

}  // namespace

// There are conditions called `recognizer` and `permission` too, with parsers of their own; they
// go into another table, so the names do not clash.
void AddSpeechCommands(Table<Command>& commands) {
    commands.Add("say", ParseSay);
    commands.Add("recognizer", ParseRecognizer);
    commands.Add("permission", ParsePermission);
}

}  // namespace tovik::automation
