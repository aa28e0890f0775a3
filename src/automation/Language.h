#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "src/automation/Command.h"
#include "src/automation/Condition.h"
#include "src/automation/Parsed.h"
#include "src/automation/Value.h"

namespace tovik::automation {

struct Language;

// The words of a line, split at spaces.
using Words = std::span<const std::string>;

// Named entries of the language, each with the parser that makes its item from the words after
// the name. Later work adds its own entries, so nothing here knows the standard ones.
template <class Item>
class Table {
public:
    // `language` lets an entry parse what it holds, as `expect` parses a condition.
    using Parser = std::function<Parsed<Item>(Words arguments, const Language& language)>;

    // `kind` names the entries in messages: "command", "condition".
    explicit Table(std::string kind) : kind_(std::move(kind)) {}

    // A parser added under a name already taken replaces the earlier one.
    void Add(std::string name, Parser parser) {
        parsers_.insert_or_assign(std::move(name), std::move(parser));
    }

    // The first word names the entry; the others are its arguments.
    Parsed<Item> Parse(Words words, const Language& language) const {
        if (words.empty()) {
            return ParseError{"expected a " + kind_};
        }
        const auto found = parsers_.find(words.front());
        if (found == parsers_.end()) {
            return ParseError{"unknown " + kind_ + " '" + words.front() + "' (known: " + Names() +
                              ")"};
        }
        return found->second(words.subspan(1), language);
    }

    bool Has(std::string_view name) const { return parsers_.contains(name); }

    std::string Names() const {
        std::string names;
        for (const auto& [name, parser] : parsers_) {
            names += (names.empty() ? "" : ", ") + name;
        }
        return names;
    }

private:
    std::string kind_;
    std::map<std::string, Parser, std::less<>> parsers_;
};

// Everything a script may say. Copy StandardLanguage() and add to it to extend the language.
struct Language {
    Table<Command> commands{"command"};
    Table<Condition> conditions{"condition"};
    // What a `let` line can take from the app.
    Table<Value> values{"value"};
};

// The commands and conditions described in docs/automation.md.
const Language& StandardLanguage();

}  // namespace tovik::automation
