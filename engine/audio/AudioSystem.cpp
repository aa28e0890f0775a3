/*
 * Ties the output and the microphone to the engine's end-of-frame event and registers the one live
 * instance for Current(). The subscription captures this, so the destructor removes it before the
 * members it uses are destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <stdexcept>

namespace engine::audio {
namespace {
AudioSystem* current = nullptr;
}

AudioSystem::AudioSystem(Engine& engine,
                         const std::function<std::unique_ptr<AudioOutput>(Mixer&)>& makeOutput,
                         std::unique_ptr<Microphone> microphone)
    : engine_(engine), output_(makeOutput(mixer_)), microphone_(std::move(microphone)) {
    // Checked before subscribing: a constructor that throws gets no destructor call, so a
    // subscription made earlier would outlive the object. The first system also stays registered.
    if (current != nullptr) {
        throw std::logic_error("only one audio system may exist at a time");
    }
    current = this;
    frameEnd_ = engine_.OnFrameEnd.Subscribe([this](float seconds) {
        output_->Advance(seconds);
        microphone_->Advance(seconds);
    });
}

AudioSystem::~AudioSystem() {
    engine_.OnFrameEnd.Unsubscribe(frameEnd_);
    current = nullptr;
}

AudioSystem* AudioSystem::Current() {
    return current;
}

}  // namespace engine::audio
