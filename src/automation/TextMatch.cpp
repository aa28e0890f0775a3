/*
 * Parses the wanted text of a condition, tests a text against it and words it for messages.
 */
#include "src/automation/TextMatch.h"

#include <utility>

#include "src/automation/Arguments.h"

namespace tovik::automation {

std::optional<TextMatch> TextMatch::From(Words words, std::string& why) {
    if (words.size() == 1) {
        // A lone word is the text itself, even when it is "equals" or "contains".
        return TextMatch(false, words[0]);
    }
    if (words.size() == 2 && (words[0] == "equals" || words[0] == "contains")) {
        return TextMatch(words[0] == "contains", words[1]);
    }
    why = arguments::Expected("[equals | contains] TEXT", words);
    return std::nullopt;
}

bool TextMatch::Met(const std::string& text) const {
    // An empty wanted text is contained in every text, but equals only an empty one.
    return contains_ ? text.find(text_) != std::string::npos : text == text_;
}

std::string TextMatch::Wanted() const {
    return (contains_ ? "containing " : "equal to ") + arguments::Quoted(text_);
}

}  // namespace tovik::automation
