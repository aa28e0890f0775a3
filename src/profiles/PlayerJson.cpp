/*
 * Writes a PlayerData as compact JSON and reads it back. Reading works on a copy of the player: a
 * JsonObjectReader overwrites the fields whose keys are present, duplicate reports and levels are
 * then reduced to one each, and the copy replaces the player only if no key failed. Oddities that
 * do not stop the read go into `notes`, whose texts end in "in" so that the caller can add the
 * place. The keys written and the keys read are spelled out separately and must stay the same.
 */
#include "src/profiles/PlayerJson.h"

#include <algorithm>
#include <set>

#include "src/profiles/JsonObjectReader.h"
#include "src/profiles/JsonValues.h"

namespace tovik {
namespace {

using json_values::CompactObject;
using json_values::FloatText;
using json_values::StringText;

std::string BoolText(bool value) {
    return value ? "true" : "false";
}

template <class E>
std::string NumberText(E value) {
    // The number is written, not a name, so a value outside the enum that EnumNumberOf let in goes
    // back out unchanged.
    return std::to_string(EnumNumber(value));
}

std::string ReportText(const Report& report) {
    return CompactObject()
        .Add("Score", std::to_string(report.Score))
        .Add("MaxScore", std::to_string(report.MaxScore))
        .Add("Attempts", std::to_string(report.Attempts))
        .Add("Correct", std::to_string(report.Correct))
        .Add("StepSize", std::to_string(report.StepSize))
        .Add("LastUpdated", FloatText(report.LastUpdated))
        .Add("Skill", NumberText(report.Skill))
        .Close();
}

template <class Element, class Write>
std::string ArrayText(const std::vector<Element>& elements, Write write) {
    std::string text = "[";
    for (const Element& element : elements) {
        // A length above 1 means an element already follows the bracket, so a comma is due. An
        // empty list gives "[]".
        if (text.size() > 1) {
            text += ',';
        }
        text += write(element);
    }
    return text + ']';
}

// Nothing is returned on a wrong type: the failure stays in `reader`, where ObjectList looks for
// it after this call. An absent key leaves the default of the new Report.
void ReadReport(JsonObjectReader& reader, Report& report) {
    reader.Int("Score", report.Score);
    reader.Int("MaxScore", report.MaxScore);
    reader.Int("Attempts", report.Attempts);
    reader.Int("Correct", report.Correct);
    reader.Int("StepSize", report.StepSize);
    reader.Float("LastUpdated", report.LastUpdated);
    reader.EnumNumberOf("Skill", report.Skill);
}

// One report per skill: the one with more results recorded keeps its score and streak, and
// the highest score either reached stays the highest.
void MergeReportsOfOneSkill(std::vector<Report>& reports, std::vector<std::string>& notes) {
    // Skills keep the order of their first appearance, even when a later report replaces the
    // contents.
    std::vector<Report> merged;
    for (const Report& report : reports) {
        const auto same = std::ranges::find(merged, report.Skill, &Report::Skill);
        if (same == merged.end()) {
            merged.push_back(report);
            continue;
        }
        notes.push_back("Two reports of skill " + std::to_string(EnumNumber(report.Skill)) +
                        " merged into one in");
        // Taken before the assignment below can overwrite it. With Attempts 10 and MaxScore 40
        // first, then Attempts 12, Score 25 and MaxScore 30, the result has Attempts 12, Score 25
        // and MaxScore 40. On equal Attempts the earlier report stays.
        const int maxScore = std::max(same->MaxScore, report.MaxScore);
        if (report.Attempts > same->Attempts) {
            *same = report;
        }
        same->MaxScore = maxScore;
    }
    reports = std::move(merged);
}

void NoteUnknownValues(const PlayerData& player, std::vector<std::string>& notes) {
    // EnumNumberOf accepts any 32-bit number, so this is where an unknown one is noticed. It is
    // only noted, never changed.
    if (!EnumFromNumber<Gender>(EnumNumber(player.Gender()))) {
        notes.push_back("Gender " + std::to_string(EnumNumber(player.Gender())) +
                        " is not known; kept as it is in");
    }
    for (const Report& report : player.Reports()) {
        if (!EnumFromNumber<GameSkill>(EnumNumber(report.Skill))) {
            notes.push_back("Skill " + std::to_string(EnumNumber(report.Skill)) +
                            " is not known; its report is kept as it is in");
        }
    }
}

// Looks at the parsed JSON because the player's own fields have already been cut by now and no
// longer show their full length. A text of exactly kMaxTextFieldBytes is not noted.
void NoteCutTexts(const nlohmann::json& fields, std::vector<std::string>& notes) {
    // These must be the keys that ApplyJsonText reads with CappedString; one left out here would
    // be cut without a note.
    for (const char* key : {"_uniqueId", "_name", "_avatarPath", "_zipCode", "_email"}) {
        const auto found = fields.find(key);
        if (found != fields.end() && found->is_string() &&
            found->get_ref<const std::string&>().size() > kMaxTextFieldBytes) {
            notes.push_back(std::string(key) + " cut to " + std::to_string(kMaxTextFieldBytes) +
                            " bytes in");
        }
    }
}

// A level listed twice is still one completed level.
void KeepFirstOfEach(std::vector<std::string>& names) {
    std::set<std::string> seen;
    // insert reports false for a name already in the set, and that entry is erased: "A", "B", "A"
    // becomes "A", "B", keeping the order of completion.
    std::erase_if(names, [&seen](const std::string& name) { return !seen.insert(name).second; });
}

}  // namespace

std::string ToJsonText(const PlayerData& player) {
    // Add takes values that are already JSON, so texts go through StringText for quoting and
    // escaping, while numbers and booleans are passed as plain text.
    return CompactObject()
        .Add("_uniqueId", StringText(player.UniqueId()))
        .Add("_name", StringText(player.Name()))
        .Add("_avatarPath", StringText(player.AvatarPath()))
        .Add("_gender", NumberText(player.Gender()))
        .Add("_birthdayMonth", std::to_string(player.BirthdayMonth()))
        .Add("_birthdayYear", std::to_string(player.BirthdayYear()))
        .Add("_zipCode", StringText(player.ZipCode()))
        .Add("_email", StringText(player.Email()))
        .Add("_language", std::to_string(player.Language()))
        .Add("_musicOn", BoolText(player.MusicOn()))
        .Add("_audioOn", BoolText(player.AudioOn()))
        .Add("_textOn", BoolText(player.TextOn()))
        .Add("_reports", ArrayText(player.Reports(), ReportText))
        .Add("_levelCompleted", ArrayText(player.CompletedLevels(), StringText))
        .Close();
}

// For callers that do not need the notes: they are collected and dropped.
std::string ApplyJsonText(std::string_view text, PlayerData& player) {
    std::vector<std::string> notes;
    return ApplyJsonText(text, player, notes);
}

std::string ApplyJsonText(std::string_view text, PlayerData& player,
                          std::vector<std::string>& notes) {
    nlohmann::json fields;
    if (std::string failure = ParseJsonObject(text, fields); !failure.empty()) {
        return failure;
    }
    // Starting from the current player, not an empty one, lets an absent key keep its present
    // value. Working on a copy means a failure at a later key leaves `player` untouched.
    PlayerData read = player;
    JsonObjectReader reader(fields);
    reader.CappedString("_uniqueId", read._uniqueId, kMaxTextFieldBytes);
    reader.CappedString("_name", read._name, kMaxTextFieldBytes);
    reader.CappedString("_avatarPath", read._avatarPath, kMaxTextFieldBytes);
    reader.EnumNumberOf("_gender", read._gender);
    reader.Int("_birthdayMonth", read._birthdayMonth);
    reader.Int("_birthdayYear", read._birthdayYear);
    reader.CappedString("_zipCode", read._zipCode, kMaxTextFieldBytes);
    reader.CappedString("_email", read._email, kMaxTextFieldBytes);
    reader.Int("_language", read._language);
    reader.Bool("_musicOn", read._musicOn);
    reader.Bool("_audioOn", read._audioOn);
    reader.Bool("_textOn", read._textOn);
    reader.ObjectList("_reports", read._reports, ReadReport);
    reader.StringList("_levelCompleted", read._levelCompleted);
    // One check is enough for all the reads above, because a failed reader ignores further keys
    // and keeps its first failure text.
    if (reader.Failed()) {
        return reader.Failure();
    }
    // Notes are added only after a successful read, so a failed one leaves `notes` as it was.
    NoteCutTexts(fields, notes);
    MergeReportsOfOneSkill(read._reports, notes);
    KeepFirstOfEach(read._levelCompleted);
    // Runs after the merge, so an unknown skill that had several reports is noted as unknown once.
    NoteUnknownValues(read, notes);
    player = std::move(read);
    return {};
}

}  // namespace tovik
