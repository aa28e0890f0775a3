#include "app/tovik-content/Resampler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/tovik-content/PitchEstimate.h"
#include "app/tovik-content/tests/FakeSynthesizers.h"

namespace tovik::content::testing {
namespace {

double Rms(const MonoClip& clip) {
    // The middle half, away from the edges the filter sees only in part.
    const std::size_t from = clip.samples.size() / 4;
    const std::size_t to = 3 * clip.samples.size() / 4;
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += clip.samples[i] * clip.samples[i];
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(ResamplerTest, AVoiceKeepsItsPitchLoudnessAndLengthAtAnotherRate) {
    const MonoClip voice = Tone(0.5, 220.0, 22050);
    for (const int rate : {8000, 16000, 22050, 44100, 48000}) {
        const MonoClip resampled = Resample(voice, rate);
        EXPECT_EQ(resampled.sampleRate, rate);
        EXPECT_NEAR(resampled.Seconds(), voice.Seconds(), 1.0 / rate) << rate;
        EXPECT_NEAR(EstimatePitch(resampled).value_or(0.0), 220.0, 3.0) << rate;
        // At 8 kHz the fifth harmonic (1100 Hz) still passes: nothing of the tone is lost.
        EXPECT_NEAR(Rms(resampled), Rms(voice), 0.02 * Rms(voice)) << rate;
    }
}

}  // namespace
}  // namespace tovik::content::testing
