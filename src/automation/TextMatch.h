#pragma once

#include <optional>
#include <string>
#include <utility>

#include "src/automation/Language.h"

namespace tovik::automation {

// What a script wants of a whole text: "equals TEXT", "contains TEXT", or just "TEXT", which
// is "equals TEXT".
class TextMatch {
public:
    // `words` are all the match is made of.
    static std::optional<TextMatch> From(Words words, std::string& why);
    static TextMatch Equals(std::string text) { return TextMatch(false, std::move(text)); }

    bool Met(const std::string& text) const;
    // "equal to 'B'", "containing 'B'".
    std::string Wanted() const;

private:
    TextMatch(bool contains, std::string text) : contains_(contains), text_(std::move(text)) {}

    bool contains_;
    std::string text_;
};

}  // namespace tovik::automation
