#pragma once

#include <cmath>
#include <mutex>
#include <numbers>
#include <string>
#include <vector>

#include "app/tovik-content/Synthesizers.h"

namespace tovik::content::testing {

// A steady tone, `seconds` long, at `hz`, with its first five harmonics so that it has a
// voice-like pitch.
inline MonoClip Tone(double seconds, double hz, int sampleRate = 22050) {
    MonoClip clip{std::vector<float>(static_cast<std::size_t>(seconds * sampleRate)), sampleRate};
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        double sample = 0.0;
        for (int harmonic = 1; harmonic <= 5; ++harmonic) {
            sample += 0.3 / harmonic *
                      std::sin(2.0 * std::numbers::pi * hz * harmonic * static_cast<double>(i) /
                               sampleRate);
        }
        clip.samples[i] = static_cast<float>(sample);
    }
    return clip;
}

// Says every text as a tone a tenth of a second per character, and keeps what it was asked to
// say, so that a test sees exactly which clips were synthesized.
class FakeVoice : public SpeechVoice {
public:
    explicit FakeVoice(std::string name, double hz = 200.0) : name_(std::move(name)), hz_(hz) {}

    std::string Identity() const override { return "fake " + name_; }

    std::optional<MonoClip> Speak(std::string_view text, std::string&) override {
        const std::lock_guard lock(lock_);
        spoken_.emplace_back(text);
        return Tone(0.1 * static_cast<double>(text.size()), hz_);
    }

    std::vector<std::string> TakeSpoken() {
        const std::lock_guard lock(lock_);
        return std::exchange(spoken_, {});
    }

private:
    std::string name_;
    double hz_;
    std::mutex lock_;
    std::vector<std::string> spoken_;
};

// Renders every recipe as half a second of its "hz", and counts the renderings.
class FakeRecipes {
public:
    RecipeRenderer Renderer() {
        return [this](const nlohmann::json& recipe, std::string& error) -> std::optional<MonoClip> {
            const std::lock_guard lock(lock_);
            ++rendered_;
            if (!recipe.contains("hz")) {
                error = "hz: missing";
                return std::nullopt;
            }
            return Tone(0.5, recipe["hz"].get<double>(), 44100);
        };
    }

    int TakeRendered() {
        const std::lock_guard lock(lock_);
        return std::exchange(rendered_, 0);
    }

private:
    std::mutex lock_;
    int rendered_ = 0;
};

}  // namespace tovik::content::testing
