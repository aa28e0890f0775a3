#pragma once

#include <cstddef>
#include <span>

namespace tovik {

// How loud the room is, as the microphone check's meter shows it: the loudest of the latest
// samples as a level on a scale from 0 (silence) to MAX_DECIBELS.
namespace microphone_level {

inline constexpr float MAX_DECIBELS = 130;

// The peak power (largest square of a sample) among the `sampleWindow` samples that end one
// sample before `writePosition`, the frame the capture writes next; 0 until the capture has
// written more than `sampleWindow` samples.
float PeakPower(std::span<const float> clip, std::size_t writePosition, std::size_t sampleWindow);

// 20 × log10 of the peak power, moved up the scale by MAX_DECIBELS: minus infinity for
// silence, 78 for a peak of 0.05 of full scale, MAX_DECIBELS at full scale.
float ShownLevel(float peakPower);

// How many of `barCount` bars, from the lowest, light up at `level`: bar k (from 1) when
// k / barCount < level / MAX_DECIBELS.
int LitBars(float level, int barCount);

}  // namespace microphone_level
}  // namespace tovik
