/*
 * Runs at most one recording per device name. Start checks the request, opens a source and stores
 * it in sessions_ beside a Recording that shares the returned clip; Advance then moves new samples
 * from each source to its recording and drops the sessions that are full. IsRecording therefore
 * just asks whether a session exists.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::audio {

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop,
                                             double lengthSeconds, int sampleRate) {
    // This happens before the checks, so a Start that fails still ends the device's earlier
    // recording. It also frees the key, without which emplace below would leave the old session in
    // place.
    End(device);
    const std::vector<std::string> devices = Devices();
    if (!device.empty() && std::find(devices.begin(), devices.end(), device) == devices.end()) {
        Log("audio: there is no microphone called \"" + device + "\"");
        return nullptr;
    }
    const double frames = std::round(lengthSeconds * sampleRate);
    // The negated comparison also rejects NaN, which would pass a plain frames < 1. At 16000 Hz,
    // 0.00001 s rounds to 0 frames and is refused.
    if (sampleRate <= 0 || !(frames >= 1)) {
        Log("audio: a recording needs a positive length and sample rate");
        return nullptr;
    }
    std::unique_ptr<CaptureSource> source = OpenSource(device, sampleRate);
    if (!source) {
        return nullptr;
    }
    SampleBuffer silence{1, sampleRate, std::vector<float>(static_cast<std::size_t>(frames))};
    auto clip = AudioClip::FromSamples("microphone " + (device.empty() ? "(default)" : device),
                                       std::move(silence));
    sessions_.emplace(device, Session{Recording(clip, loop), std::move(source)});
    return clip;
}

void Microphone::End(const std::string& device) {
    sessions_.erase(device);
}

bool Microphone::IsRecording(const std::string& device) const {
    return sessions_.contains(device);
}

std::size_t Microphone::Position(const std::string& device) const {
    const auto session = sessions_.find(device);
    return session != sessions_.end() ? session->second.recording.Position() : 0;
}

void Microphone::Advance(double unscaledSeconds) {
    for (auto& [device, session] : sessions_) {
        // Collect appends, so without clearing, one device's samples would run into the next
        // device's recording. The member buffer keeps its capacity between frames.
        arrived_.clear();
        session.source->Collect(unscaledSeconds, arrived_);
        session.recording.Append(arrived_);
    }
    // Full sessions go after the loop, because erasing the current map entry inside it would
    // invalidate the iterator.
    std::erase_if(sessions_, [](const auto& entry) { return entry.second.recording.IsFull(); });
}

CaptureSource* Microphone::Source(const std::string& device) const {
    const auto session = sessions_.find(device);
    return session != sessions_.end() ? session->second.source.get() : nullptr;
}

}  // namespace engine::audio
