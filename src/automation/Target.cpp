/*
 * Gives the default answers of Target for abilities that a kind of run may lack. Readers return
 * nullopt and set why, while actions return a non-empty reason, which TargetChange turns into a
 * failed line. A run that has the ability overrides the method; one that lacks it needs no code of
 * its own.
 */
#include "src/automation/Target.h"

namespace tovik::automation {
namespace {

// Returning nullopt_t lets one helper serve readers of different optional types, such as
// MusicState and SpeechState.
std::nullopt_t Without(std::string_view what, std::string& why) {
    why = "this run has no " + std::string(what) + " to read";
    return std::nullopt;
}

// The argument completes the sentence, so it starts with a verb: "fix the date" gives "this run
// cannot fix the date".
std::string Cannot(std::string_view what) {
    return "this run cannot " + std::string(what);
}

}  // namespace

std::optional<std::string> Target::TextOf(std::string_view, std::string& why) const {
    return Without("texts", why);
}

std::optional<std::string> Target::ChildShowing(std::string_view, std::string_view,
                                                std::string& why) const {
    return Without("texts", why);
}

std::optional<std::string> Target::TypedFieldText(std::string& why) const {
    return Without("text field", why);
}

std::optional<std::string> Target::CurrentChildName(std::string& why) const {
    return Without("profiles", why);
}

std::optional<std::string> Target::ShownLanguage(std::string& why) const {
    return Without("texts", why);
}

std::optional<MusicState> Target::Music(std::string& why) const {
    return Without("music channel", why);
}

std::optional<std::string> Target::Subtitle(std::string& why) const {
    return Without("subtitles", why);
}

std::optional<std::string> Target::SavedProfileField(std::string_view, std::string_view,
                                                     std::string& why) const {
    return Without("saved profiles", why);
}

std::string Target::Restart() {
    // The part after the colon tells the script's writer which kind of run to use.
    return Cannot("restart the app: restart needs a headless run");
}

std::string Target::SeedRandom(std::uint32_t) {
    return Cannot("seed the app's random draws");
}

std::string Target::FixToday(std::chrono::year_month_day) {
    return Cannot("fix the date");
}

std::string Target::Say(const Utterance&) {
    return Cannot("say anything into a microphone");
}

std::string Target::ScriptRecognizer(const RecognizerScript&) {
    return Cannot("script the speech recognizer");
}

std::string Target::ScriptPermission(const PermissionScript&) {
    return Cannot("script the microphone permission");
}

const std::vector<RecognizerReport>& Target::RecognizerReports() const {
    // The method returns a reference, so the empty list must outlive the call; being static and
    // const, one list can serve all targets.
    static const std::vector<RecognizerReport> none;
    return none;
}

std::optional<SpeechState> Target::Speech(std::string& why) const {
    return Without("speech recognizer", why);
}

}  // namespace tovik::automation
