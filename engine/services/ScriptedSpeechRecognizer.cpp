/*
 * Plays back authorization answers and hearings that a test prepared, counting frames instead of
 * listening. Requests and recordings put entries with a frame count into two waiting lists;
 * OnFrame counts them down and posts the ones that are due. The base class runs OnFrame before it
 * delivers posted notifications, so an entry due in a frame reaches the listener in that same
 * frame.
 */
#include "engine/services/ScriptedSpeechRecognizer.h"

#include <algorithm>
#include <utility>

namespace engine::services {

ScriptedSpeechRecognizer::ScriptedSpeechRecognizer(bool existsOnDevice)
    : existsOnDevice_(existsOnDevice) {}

void ScriptedSpeechRecognizer::RequestAuthorization() {
    ++authorizationRequests_;
    if (authorizationAnswer_) {
        dueStatuses_.push_back({*authorizationAnswer_, authorizationFramesLate_});
    }
}

void ScriptedSpeechRecognizer::StartRecording(bool partialResults) {
    // A second start changes nothing: it is not counted and uses up no script.
    if (recording_) {
        return;
    }
    recording_ = true;
    ++starts_;
    lastPartialResults_ = partialResults;
    if (scripts_.empty()) {
        return;
    }
    for (const ScriptedHearing& hearing : scripts_.front()) {
        due_.push_back({hearing, hearing.framesAfterStart});
    }
    // Scripts are used in the order they were added, one per recording, even when the recording is
    // stopped early.
    scripts_.erase(scripts_.begin());
}

void ScriptedSpeechRecognizer::StopIfRecording() {
    if (recording_) {
        recording_ = false;
        ++stops_;
    }
}

void ScriptedSpeechRecognizer::ScriptAuthorization(std::optional<AuthorizationStatus> status,
                                                   int framesLate) {
    // Requests already waiting in dueStatuses_ keep the answer and delay they were made with.
    authorizationAnswer_ = status;
    authorizationFramesLate_ = std::max(framesLate, 0);
}

void ScriptedSpeechRecognizer::ScriptRecording(std::vector<ScriptedHearing> hearings) {
    // Hearings due in the same frame are posted in list order, so the sort must be stable to keep
    // the test's order for equal times.
    std::ranges::stable_sort(hearings, {}, &ScriptedHearing::framesAfterStart);
    scripts_.push_back(std::move(hearings));
}

void ScriptedSpeechRecognizer::Report(const ScriptedHearing& hearing) {
    due_.push_back({hearing, 0});
}

void ScriptedSpeechRecognizer::OnFrame(double) {
    for (auto it = dueStatuses_.begin(); it != dueStatuses_.end();) {
        // Tested before it is decremented: a count of 0 is due at the first frame, a count of 1 at
        // the second.
        if (it->framesLeft-- <= 0) {
            PostAuthorizationStatus(it->status);
            it = dueStatuses_.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<Due> stillDue;
    for (Due& due : due_) {
        if (due.framesLeft-- <= 0) {
            Deliver(due.hearing);
        } else {
            stillDue.push_back(std::move(due));
        }
    }
    due_ = std::move(stillDue);
}

void ScriptedSpeechRecognizer::Deliver(const ScriptedHearing& hearing) {
    using Kind = ScriptedHearing::Kind;
    switch (hearing.kind) {
        case Kind::FinalResult:
            // The posted result is delivered after OnFrame, so the listener already finds
            // IsRecording() false. A recording ended this way does not count in stops_, which
            // StopIfRecording alone raises.
            recording_ = false;
            PostFinalResult(hearing.text);
            break;
        case Kind::PartialResult:
            PostPartialResult(hearing.text);
            break;
        case Kind::ErrorOnStartRecording:
            recording_ = false;
            PostErrorOnStartRecording(hearing.text);
            break;
        case Kind::ErrorDuringRecording:
            recording_ = false;
            PostErrorDuringRecording(hearing.text);
            break;
        case Kind::EndOfSpeech:
            PostEndOfSpeech();
            break;
    }
}

}  // namespace engine::services
