/*
 * Compares one field of a child's saved profile, as the app reports it, with the text a script
 * expects.
 */
#include <memory>
#include <string>
#include <utility>

#include "src/automation/Arguments.h"
#include "src/automation/StandardEntries.h"

namespace tovik::automation {
namespace {

using arguments::Quoted;

class SavedProfileField : public Condition {
public:
    SavedProfileField(std::string name, std::string field, std::string value)
        : name_(std::move(name)), field_(std::move(field)), value_(std::move(value)) {}

    bool Holds(const Session& session, std::string& why) const override {
        const auto saved = session.App().SavedProfileField(name_, field_, why);
        if (!saved) {
            return false;
        }
        // This is written on success too, so `why` has meaning only after a false result. The
        // comparison is of exact text: "3" and "3.0" differ here, unlike in event parameters.
        why = "the saved profile of " + Quoted(name_) + " has " + field_ + " " + Quoted(*saved);
        return *saved == value_;
    }

private:
    std::string name_;
    std::string field_;
    std::string value_;
};

// NAME FIELD VALUE
Parsed<Condition> ParseProfile(Words words, const Language&) {
    // A name or value with spaces must be quoted in the script to arrive as one word.
    if (words.size() != 3) {
        return ParseError{arguments::Expected("a child's NAME, a FIELD and its VALUE", words)};
    }
    return std::make_unique<SavedProfileField>(words[0], words[1], words[2]);
}

}  // namespace

void AddProfileConditions(Table<Condition>& conditions) {
    conditions.Add("profile", ParseProfile);
}

}  // namespace tovik::automation
