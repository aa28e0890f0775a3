/*
 * Puts session values into the words of a script line, and delays parsing for lines that need
 * them. ParseCommandWords and ParseConditionWords share one template, which either parses at once
 * or wraps the words in an object. When that object runs, it substitutes the words, parses them
 * with the same language, and runs or tests the result. ReferenceAt is the one place that decides
 * what counts as a reference, for detection and substitution alike.
 */
#include "src/automation/Substitution.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "src/automation/Arguments.h"

namespace tovik::automation {
namespace {

// Plain ASCII ranges, so the answer does not depend on the locale or on the sign of char.
bool StartsName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool InName(char c) {
    return StartsName(c) || (c >= '0' && c <= '9');
}

struct Reference {
    std::size_t length = 0;  // from the '$'; 0 when the '$' stands for itself
    // A view into the word that was searched, valid only while that word lives.
    std::string_view name;
};

Reference ReferenceAt(std::string_view word, std::size_t dollar) {
    const std::string_view rest = word.substr(dollar + 1);
    if (rest.starts_with('{')) {
        const std::size_t close = rest.find('}');
        // Without a closing brace the name comes out empty, which IsValueName refuses, so an
        // unfinished "${A" stays as literal text, as does "${}".
        const std::string_view name =
            rest.substr(1, close == std::string_view::npos ? 0 : close - 1);
        if (!IsValueName(name)) {
            return {};
        }
        // The 3 counts the '$' and both braces: "${AB}" has length 5.
        return {name.size() + 3, name};
    }
    if (rest.empty() || !StartsName(rest.front())) {
        return {};
    }
    // The unbraced form takes the longest run of name characters, so "$AB-c" refers to AB with
    // length 3. Braces are needed when a letter, digit or '_' follows the name.
    const auto end = std::ranges::find_if_not(rest, InName);
    const auto length = static_cast<std::size_t>(end - rest.begin());
    return {length + 1, rest.substr(0, length)};
}

// Stops at the first word that fails, with the reason from Substituted left in why.
std::optional<std::vector<std::string>> SubstitutedWords(const std::vector<std::string>& words,
                                                         const Session& session, std::string& why) {
    std::vector<std::string> done;
    for (const std::string& word : words) {
        auto substituted = Substituted(word, session, why);
        if (!substituted) {
            return std::nullopt;
        }
        done.push_back(std::move(*substituted));
    }
    return done;
}

// Keeps the words as written, references included, so each run sees the values of that moment and
// may parse to something different.
class CommandWithValues : public Command {
public:
    CommandWithValues(std::vector<std::string> words, const Language& language)
        : words_(std::move(words)), language_(language) {}

    Outcome Run(Session& session) const override {
        std::string why;
        const auto words = SubstitutedWords(words_, session, why);
        if (!words) {
            return Outcome::Fail(why);
        }
        // Goes straight to the table and not through ParseCommandWords, so this step does not
        // search substituted text for references again.
        auto parsed = language_.commands.Parse(*words, language_);
        if (!parsed.Ok()) {
            return Outcome::Fail(parsed.Why());
        }
        return parsed.Take()->Run(session);
    }

private:
    std::vector<std::string> words_;
    const Language& language_;
};

// The condition counterpart of CommandWithValues. A missing value or a parse error makes it not
// hold, with the reason in why.
class ConditionWithValues : public Condition {
public:
    ConditionWithValues(std::vector<std::string> words, const Language& language)
        : words_(std::move(words)), language_(language) {}

    bool Holds(const Session& session, std::string& why) const override {
        const auto words = SubstitutedWords(words_, session, why);
        if (!words) {
            return false;
        }
        auto parsed = language_.conditions.Parse(*words, language_);
        if (!parsed.Ok()) {
            why = parsed.Why();
            return false;
        }
        return parsed.Take()->Holds(session, why);
    }

private:
    std::vector<std::string> words_;
    const Language& language_;
};

bool TakesValues(const std::string& word) {
    // A '$' that stands for itself does not end the search: in "$5 $A" the second one is still
    // found.
    for (std::size_t at = word.find('$'); at != std::string::npos; at = word.find('$', at + 1)) {
        if (ReferenceAt(word, at).length > 0) {
            return true;
        }
    }
    return false;
}

bool TakeValues(Words words) {
    return std::ranges::any_of(words, TakesValues);
}

// Serves commands and conditions alike; WithValues is the wrapper built when parsing has to wait.
template <class WithValues, class Item>
Parsed<Item> ParseNowOrWhenKnown(const Table<Item>& table, Words words, const Language& language) {
    // The first word is the entry's name and is not searched for references. The empty check must
    // come first, because subspan(1) of nothing is undefined.
    if (words.empty() || !TakeValues(words.subspan(1))) {
        return table.Parse(words, language);
    }
    // The table gets the unknown name alone, so its answer comes now and not when the line runs.
    if (!table.Has(words.front())) {
        return table.Parse(words.first(1), language);
    }
    return std::make_unique<WithValues>(std::vector<std::string>(words.begin(), words.end()),
                                        language);
}

}  // namespace

bool IsValueName(std::string_view name) {
    return !name.empty() && StartsName(name.front()) && std::ranges::all_of(name, InName);
}

// Copies the word piece by piece, where copied marks the end of what is already handled. With X
// set to "1", "a$X-b" adds "a", then "1", moves copied to 3, and the tail "-b" completes "a1-b".
std::optional<std::string> Substituted(const std::string& word, const Session& session,
                                       std::string& why) {
    std::string done;
    std::size_t copied = 0;
    for (std::size_t at = word.find('$'); at != std::string::npos;) {
        const Reference reference = ReferenceAt(word, at);
        if (reference.length == 0) {
            // copied stays where it is, so the literal '$' goes out with the next piece or the
            // tail.
            at = word.find('$', at + 1);
            continue;
        }
        const auto value = session.Value(reference.name);
        if (!value) {
            why = "no value is called " + arguments::Quoted(reference.name) +
                  " (a 'let' line sets one)";
            return std::nullopt;
        }
        done += word.substr(copied, at - copied);
        done += *value;
        copied = at + reference.length;
        // The search goes on after the reference in the original word, so a '$' inside a value is
        // never expanded.
        at = word.find('$', copied);
    }
    return done + word.substr(copied);
}

Parsed<Command> ParseCommandWords(Words words, const Language& language) {
    return ParseNowOrWhenKnown<CommandWithValues>(language.commands, words, language);
}

Parsed<Condition> ParseConditionWords(Words words, const Language& language) {
    return ParseNowOrWhenKnown<ConditionWithValues>(language.conditions, words, language);
}

}  // namespace tovik::automation
