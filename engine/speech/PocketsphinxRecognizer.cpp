/*
 * Feeds microphone sound to the decoding worker and posts what it finds as recognizer events.
 * StartRecording opens the first device and begins an utterance, and OnFrame then hands over the
 * samples written since the last read. The recording ends when the worker has decided, the device
 * is lost or StopIfRecording is called.
 */
#include "engine/speech/PocketsphinxRecognizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/speech/SphinxDecoder.h"

namespace engine::speech {
namespace {

// Room for many frames of sound between two reads, however long a frame takes.
constexpr double kCaptureSeconds = 4;
constexpr const char* kNoMicrophoneError = "no microphone";

}  // namespace

// The reports run on the worker's thread, so the Post functions are called from there as well as
// from the thread that starts recordings.
PocketsphinxRecognizer::PocketsphinxRecognizer(audio::Microphone& microphone, Vocabulary vocabulary,
                                               ListeningTuning tuning)
    : microphone_(microphone),
      vocabulary_(std::move(vocabulary)),
      worker_(ListeningReports{
                  [this] { PostEndOfSpeech(); },
                  [this](std::string text) { PostFinalResult(std::move(text)); },
                  [this](std::string error) { PostErrorDuringRecording(std::move(error)); },
                  [this](std::string error) { PostErrorOnStartRecording(std::move(error)); }},
              tuning) {}

// Ends the capture before the members go. The worker's destructor then waits for its thread, so
// reports can still arrive until it is done.
PocketsphinxRecognizer::~PocketsphinxRecognizer() {
    EndCapture();
}

bool PocketsphinxRecognizer::ExistsOnDevice() const {
    return SphinxDecoder::ModelInstalled();
}

void PocketsphinxRecognizer::RequestAuthorization() {
    // The answer is fixed and looks at no device; a missing microphone shows only as an error from
    // StartRecording.
    PostAuthorizationStatus(services::AuthorizationStatus::Authorized);
}

void PocketsphinxRecognizer::StartRecording(bool) {
    if (recording_) {
        return;
    }
    const std::vector<std::string> devices = microphone_.Devices();
    device_ = devices.empty() ? "" : devices.front();
    capture_ = devices.empty()
                   ? nullptr
                   : microphone_.Start(device_, true, kCaptureSeconds, SphinxDecoder::kSampleRate);
    if (capture_ == nullptr) {
        PostErrorOnStartRecording(kNoMicrophoneError);
        return;
    }
    readFrom_ = 0;
    recording_ = true;
    // What the child might say instead of the hint's phrases: anything else the app asks for.
    std::vector<std::string> vocabulary =
        vocabulary_ ? vocabulary_(DetectionLanguage()) : std::vector<std::string>{};
    std::vector<std::string> phrases = Hint();
    // With a hint, its phrases are listened for and the vocabulary supplies the rivals. Without
    // one, the vocabulary itself is listened for and there are no rivals; the clear is needed
    // because a moved-from vector has no guaranteed content.
    if (phrases.empty()) {
        phrases = std::move(vocabulary);
        vocabulary.clear();
    }
    utterance_ =
        worker_.Begin(std::move(phrases), std::move(vocabulary), std::string(DetectionLanguage()));
}

void PocketsphinxRecognizer::StopIfRecording() {
    if (!recording_) {
        return;
    }
    // The last samples have to be queued before Finish, and read before EndCapture drops the
    // capture that NewSamples uses.
    worker_.Hear(NewSamples());
    worker_.Finish();
    EndCapture();
}

void PocketsphinxRecognizer::OnFrame(double) {
    if (!recording_) {
        return;
    }
    // Asked first, so an utterance already decided on gets neither more samples nor a Finish.
    if (worker_.Decided(utterance_)) {
        EndCapture();
    } else if (!microphone_.IsRecording(device_)) {
        // Someone else took the device: what was heard so far is decided on.
        worker_.Finish();
        EndCapture();
    } else {
        worker_.Hear(NewSamples());
    }
}

void PocketsphinxRecognizer::EndCapture() {
    // After one call recording_ is false, so a repeated call, as from the destructor, does not end
    // the device again.
    if (recording_ && microphone_.IsRecording(device_)) {
        microphone_.End(device_);
    }
    recording_ = false;
    capture_.reset();
}

// Needs a live capture. The buffer is read as a ring: with 10 samples, readFrom_ at 8 and the
// writer at 3, it reserves (3 + 10 - 8) % 10 = 5 and takes 8, 9, 0, 1 and 2. Equal positions mean
// nothing new, so reads must come less than a full ring apart.
std::vector<std::int16_t> PocketsphinxRecognizer::NewSamples() {
    const std::vector<float>& ring = capture_->Samples().samples;
    const std::size_t size = ring.size();
    const std::size_t writtenTo = microphone_.Position(device_);
    std::vector<std::int16_t> samples;
    samples.reserve((writtenTo + size - readFrom_) % size);
    for (std::size_t i = readFrom_; i != writtenTo; i = (i + 1) % size) {
        // Clamped first, since a louder sample would not fit 16 bits: 1.5 becomes 32767, the same
        // as 1.0.
        samples.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(ring[i], -1.0f, 1.0f) * 32767.0f)));
    }
    readFrom_ = writtenTo;
    return samples;
}

}  // namespace engine::speech
