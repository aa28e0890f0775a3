#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/automation/Language.h"

namespace tovik::automation {

// A word takes values from the session through "$NAME" or "${NAME}" anywhere in it, a name
// being letters, digits and '_' after a letter or '_'; any other '$' stands for itself.

bool IsValueName(std::string_view name);

// The word with each reference replaced by the session's value of that name, or why not.
std::optional<std::string> Substituted(const std::string& word, const Session& session,
                                       std::string& why);

// Words that take values can only be parsed once the values are known: a command or a
// condition made of them is parsed whenever it runs, with the language given here (which must
// outlive it); only its name is checked now. Other words are parsed at once.
Parsed<Command> ParseCommandWords(Words words, const Language& language);
Parsed<Condition> ParseConditionWords(Words words, const Language& language);

}  // namespace tovik::automation
