#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/SpeechRecognizer.h"

namespace engine::services {

// One thing a scripted recognizer reports during a recording, `framesAfterStart` frames after
// the recording started (0: at the first frame after it).
struct ScriptedHearing {
    enum class Kind {
        FinalResult,
        PartialResult,
        ErrorOnStartRecording,
        ErrorDuringRecording,
        EndOfSpeech,
    };
    Kind kind = Kind::FinalResult;
    std::string text;
    int framesAfterStart = 0;
};

// A recognizer for tests, without sound: it reports what the test scripted, when it scripted
// it. Results and errors end the recording, as a device's recognizer does; what was scripted
// for a recording is still reported after the recording was stopped (a late result).
class ScriptedSpeechRecognizer final : public SpeechRecognizer {
public:
    explicit ScriptedSpeechRecognizer(bool existsOnDevice = true);

    bool ExistsOnDevice() const override { return existsOnDevice_; }
    void RequestAuthorization() override;
    bool IsRecording() const override { return recording_; }
    void StartRecording(bool partialResults) override;
    void StopIfRecording() override;

    void SetExistsOnDevice(bool exists) { existsOnDevice_ = exists; }
    // Reported at the next frame, as a device reports a change.
    void ReportAvailability(bool isAvailable) { PostAvailabilityChanged(isAvailable); }
    // How every later authorization request is answered: with `status`, `framesLate` frames
    // after the request; never, with no status. Authorized at once until scripted.
    void ScriptAuthorization(std::optional<AuthorizationStatus> status, int framesLate = 0);
    // What the next recording without a script reports, in order of time; one call per
    // recording. A recording without a script hears nothing until it is stopped.
    void ScriptRecording(std::vector<ScriptedHearing> hearings);
    // Reported at the next frame, whether recording or not.
    void Report(const ScriptedHearing& hearing);

    int AuthorizationRequests() const { return authorizationRequests_; }
    int Starts() const { return starts_; }
    int Stops() const { return stops_; }
    bool LastPartialResults() const { return lastPartialResults_; }

protected:
    void OnFrame(double unscaledSeconds) override;

private:
    struct Due {
        ScriptedHearing hearing;
        int framesLeft;
    };
    struct DueStatus {
        AuthorizationStatus status;
        int framesLeft;
    };

    void Deliver(const ScriptedHearing& hearing);

    bool existsOnDevice_;
    bool recording_ = false;
    std::optional<AuthorizationStatus> authorizationAnswer_ = AuthorizationStatus::Authorized;
    int authorizationFramesLate_ = 0;
    std::vector<std::vector<ScriptedHearing>> scripts_;
    std::vector<Due> due_;
    std::vector<DueStatus> dueStatuses_;
    int authorizationRequests_ = 0;
    int starts_ = 0;
    int stops_ = 0;
    bool lastPartialResults_ = false;
};

}  // namespace engine::services
