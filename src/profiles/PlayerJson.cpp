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
        if (text.size() > 1) {
            text += ',';
        }
        text += write(element);
    }
    return text + ']';
}

void ReadReport(JsonObjectReader& reader, Report& report) {
    reader.Int("Score", report.Score);
    reader.Int("MaxScore", report.MaxScore);
    reader.Int("Attempts", report.Attempts);
    reader.Int("Correct", report.Correct);
    reader.Int("StepSize", report.StepSize);
    reader.Float("LastUpdated", report.LastUpdated);
    reader.Enum("Skill", "GameSkill", report.Skill);
}

// Which of two reports of one skill would hold the score cannot be told, so such a file is
// refused rather than guessed at.
std::string DuplicateSkillFailure(const std::vector<Report>& reports) {
    std::set<GameSkill> seen;
    for (const Report& report : reports) {
        if (!seen.insert(report.Skill).second) {
            return "JSON _reports holds two reports of " + std::string(EnumName(report.Skill));
        }
    }
    return {};
}

// A level listed twice is still one completed level.
void KeepFirstOfEach(std::vector<std::string>& names) {
    std::set<std::string> seen;
    std::erase_if(names, [&seen](const std::string& name) { return !seen.insert(name).second; });
}

}  // namespace

std::string ToJsonText(const PlayerData& player) {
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

std::string ApplyJsonText(std::string_view text, PlayerData& player) {
    nlohmann::json fields;
    if (std::string failure = ParseJsonObject(text, fields); !failure.empty()) {
        return failure;
    }
    PlayerData read = player;
    JsonObjectReader reader(fields);
    reader.String("_uniqueId", read._uniqueId);
    reader.String("_name", read._name);
    reader.String("_avatarPath", read._avatarPath);
    reader.Enum("_gender", "Gender", read._gender);
    reader.Int("_birthdayMonth", read._birthdayMonth);
    reader.Int("_birthdayYear", read._birthdayYear);
    reader.String("_zipCode", read._zipCode);
    reader.String("_email", read._email);
    reader.Int("_language", read._language);
    reader.Bool("_musicOn", read._musicOn);
    reader.Bool("_audioOn", read._audioOn);
    reader.Bool("_textOn", read._textOn);
    reader.ObjectList("_reports", read._reports, ReadReport);
    reader.StringList("_levelCompleted", read._levelCompleted);
    if (reader.Failed()) {
        return reader.Failure();
    }
    if (std::string failure = DuplicateSkillFailure(read._reports); !failure.empty()) {
        return failure;
    }
    KeepFirstOfEach(read._levelCompleted);
    player = std::move(read);
    return {};
}

}  // namespace tovik
