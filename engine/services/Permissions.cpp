/*
 * Keeps the set of granted permissions and counts the requests made for them, while the subclasses
 * decide the answers. A request is counted and handed to Ask; the answer comes back through
 * Answer, which updates the set and raises OnAnswered. The device answers inside the request
 * itself, while the scripted one may hold an answer back until AdvanceFrame has counted down its
 * frames.
 */
#include "engine/services/Permissions.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine::services {

Permissions::Permissions() : CurrentService("permission service") {}

Permissions::~Permissions() = default;

bool Permissions::HasUserAuthorizedPermission(std::string_view permission) const {
    return granted_.contains(permission);
}

void Permissions::RequestUserPermission(std::string_view permission) {
    const std::string name(permission);
    // Counted before asking: Ask may answer at once, and a handler of OnAnswered then already
    // finds this request in Requests().
    ++requests_[name];
    Ask(name);
}

int Permissions::Requests(std::string_view permission) const {
    const auto found = requests_.find(permission);
    return found != requests_.end() ? found->second : 0;
}

void Permissions::Answer(const std::string& permission, bool granted) {
    if (granted) {
        granted_.insert(permission);
    } else {
        granted_.erase(permission);
    }
    // Raised after the set has changed, so a handler calling HasUserAuthorizedPermission gets the
    // new state.
    OnAnswered.Raise(permission, granted);
}

DevicePermissions::DevicePermissions(CaptureProbe canCapture)
    : canCapture_(std::move(canCapture)) {}

void DevicePermissions::Ask(const std::string& permission) {
    // The probe runs for the microphone permission alone, and an empty probe is a refusal, not a
    // call that throws.
    const bool granted = permission == kRecordAudioPermission && canCapture_ && canCapture_();
    if (!granted) {
        Log("permission " + permission + " refused: " +
            (permission == kRecordAudioPermission ? "no capture device opens"
                                                  : "not a permission of this device"));
    }
    Answer(permission, granted);
}

void ScriptedPermissions::Script(std::string_view permission, std::optional<bool> granted,
                                 int framesLate) {
    // Replaces the permission's earlier script, but answers already waiting in due_ keep the
    // values they were queued with.
    scripts_[std::string(permission)] = {granted, std::max(framesLate, 0)};
}

void ScriptedPermissions::Ask(const std::string& permission) {
    const auto script = scripts_.find(permission);
    const Scripted answer = script != scripts_.end() ? script->second : Scripted{true, 0};
    if (!answer.granted) {
        return;
    }
    if (answer.framesLate == 0) {
        Answer(permission, *answer.granted);
    } else {
        due_.push_back({permission, *answer.granted, answer.framesLate});
    }
}

void ScriptedPermissions::AdvanceFrame() {
    std::vector<Due> stillDue;
    for (Due& due : due_) {
        // With framesLate 2, the first frame leaves 1 and keeps waiting; the second reaches 0 and
        // answers.
        if (--due.framesLeft <= 0) {
            Answer(due.permission, due.granted);
        } else {
            stillDue.push_back(std::move(due));
        }
    }
    due_ = std::move(stillDue);
}

}  // namespace engine::services
