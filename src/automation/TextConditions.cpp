/*
 * Adds the conditions that compare a text read off the app with a wanted one. Each parser pairs a
 * reader, which fetches the text through Target, with a TextMatch, and both go into a TextIs.
 * Parsing checks only the form of the words; the app is read each time the condition is tested.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "src/automation/Arguments.h"
#include "src/automation/StandardEntries.h"
#include "src/automation/TextMatch.h"

namespace tovik::automation {
namespace {

using arguments::Quoted;

// A text read off the app, or why it cannot be read.
using TextReader = std::function<std::optional<std::string>(const Target&, std::string& why)>;

// `what` names the text in messages: "the text of 'Hud/Letter'".
class TextIs : public Condition {
public:
    TextIs(std::string what, TextReader read, TextMatch match)
        : what_(std::move(what)), read_(std::move(read)), match_(std::move(match)) {}

    // An unreadable text makes the condition not hold, and the reader's own reason stays in why.
    bool Holds(const Session& session, std::string& why) const override {
        const auto text = read_(session.App(), why);
        if (!text) {
            return false;
        }
        // The message is built before the match is judged, so why describes the text found even
        // when the condition holds.
        why = what_ + " is " + Quoted(*text) + ", wanted " + match_.Wanted();
        return match_.Met(*text);
    }

private:
    std::string what_;
    TextReader read_;
    TextMatch match_;
};

// PATH [equals | contains] TEXT
Parsed<Condition> ParseText(Words words, const Language&) {
    std::string why;
    // The empty check keeps subspan(1) from being called on no words. The reason From gives is
    // dropped, since the error below also has to name PATH.
    auto match = words.empty() ? std::nullopt : TextMatch::From(words.subspan(1), why);
    if (!match) {
        return ParseError{arguments::Expected("PATH [equals | contains] TEXT", words)};
    }
    // The reader runs long after parsing, so it holds its own copy of the path and not a view into
    // words.
    const std::string path = words[0];
    return std::make_unique<TextIs>(
        "the text of " + Quoted(path),
        [path](const Target& app, std::string& why) { return app.TextOf(path, why); },
        std::move(*match));
}

// [equals | contains] TEXT, or none
Parsed<Condition> ParseSubtitle(Words words, const Language&) {
    std::string why;
    // A lone "none" means an empty subtitle. To look for the word itself, a script writes "equals
    // none", which has two words and goes to From.
    auto match = words.size() == 1 && words[0] == "none" ? TextMatch::Equals("")
                                                         : TextMatch::From(words, why);
    if (!match) {
        return ParseError{why};
    }
    return std::make_unique<TextIs>(
        "the subtitle", [](const Target& app, std::string& why) { return app.Subtitle(why); },
        std::move(*match));
}

// Any single word is accepted here; it is compared exactly, case included, with what ShownLanguage
// returns.
Parsed<Condition> ParseLanguage(Words words, const Language&) {
    std::string why;
    auto language = arguments::Single(words, "a language such as English or Spanish", why);
    if (!language) {
        return ParseError{why};
    }
    return std::make_unique<TextIs>(
        "the language of the texts",
        [](const Target& app, std::string& why) { return app.ShownLanguage(why); },
        TextMatch::Equals(std::move(*language)));
}

}  // namespace

void AddTextConditions(Table<Condition>& conditions) {
    conditions.Add("text", ParseText);
    conditions.Add("subtitle", ParseSubtitle);
    conditions.Add("language", ParseLanguage);
}

}  // namespace tovik::automation
