/*
 * Turns captured samples into lit meter bars: PeakPower's result goes through ShownLevel, and
 * LitBars compares that level with each bar's share of the scale.
 */
#include "src/speech/MicrophoneLevel.h"

#include <algorithm>
#include <cmath>

namespace tovik::microphone_level {

float PeakPower(std::span<const float> clip, std::size_t writePosition, std::size_t sampleWindow) {
    // Keeps the unsigned start below from wrapping and the window inside the clip.
    if (writePosition < sampleWindow + 1 || writePosition > clip.size()) {
        return 0;
    }
    float peak = 0;
    for (const float sample : clip.subspan(writePosition - (sampleWindow + 1), sampleWindow)) {
        peak = std::max(peak, sample * sample);
    }
    return peak;
}

float ShownLevel(float peakPower) {
    return 20 * std::log10(std::fabs(peakPower)) + MAX_DECIBELS;
}

int LitBars(float level, int barCount) {
    int lit = 0;
    for (int bar = 1; bar <= barCount; ++bar) {
        // With 10 bars and level 70, 70 / 130 ≈ 0.54, so bars 1 to 5 pass and 5 is returned.
        if (static_cast<float>(bar) / static_cast<float>(barCount) < level / MAX_DECIBELS) {
            lit = bar;
        }
    }
    return lit;
}

}  // namespace tovik::microphone_level
