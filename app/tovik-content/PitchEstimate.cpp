/*
 * Estimates a voice's pitch by autocorrelation. The clip is cut into frames, quiet ones are
 * skipped, and each remaining frame is compared with itself at every lag in the allowed pitch
 * range. The chosen lag is the period, which gives one pitch per frame, and the median of these
 * keeps a few misjudged frames from moving the result.
 */
#include "app/tovik-content/PitchEstimate.h"

#include <algorithm>
#include <vector>

namespace tovik::content {

namespace {
constexpr double kLowestHz = 70.0;
constexpr double kHighestHz = 500.0;
constexpr double kFrameSeconds = 0.04;
// Mean square below which a frame is taken for silence or breath.
constexpr double kVoicedPower = 1e-3;
constexpr double kNearBest = 0.9;

// The caller must make sure that from + length + lag does not pass the end of the samples.
double Correlation(const std::vector<float>& samples, std::size_t from, std::size_t length,
                   std::size_t lag) {
    double sum = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        sum += static_cast<double>(samples[from + i]) * samples[from + i + lag];
    }
    return sum;
}

// Two or three periods correlate about as well as one: the period is the first peak near the
// best, placed between lags by the parabola through it and its neighbours. Its index in
// `correlations`.
double FirstStrongPeak(const std::vector<double>& correlations) {
    const double best = std::ranges::max(correlations);
    auto peak = static_cast<std::size_t>(
        std::ranges::find_if(correlations, [&](double c) { return c >= kNearBest * best; }) -
        correlations.begin());
    // The first value near the best may still lie on the slope, so climb to the top of that peak.
    while (peak + 1 < correlations.size() && correlations[peak + 1] > correlations[peak]) {
        ++peak;
    }
    // A peak at either end lacks a neighbour for the parabola, so its whole index is returned.
    if (peak == 0 || peak + 1 == correlations.size()) {
        return static_cast<double>(peak);
    }
    const double before = correlations[peak - 1];
    const double after = correlations[peak + 1];
    const double curvature = before - 2.0 * correlations[peak] + after;
    // The shift goes towards the higher neighbour: 0.8, 1.0, 0.9 give a curvature of -0.3 and a
    // shift of about +0.17 lags.
    return static_cast<double>(peak) + (curvature < 0.0 ? 0.5 * (before - after) / curvature : 0.0);
}

}  // namespace

std::optional<double> EstimatePitch(const MonoClip& clip) {
    // At 16000 Hz a frame is 640 samples and the lags run from 32 to 228.
    const auto frame = static_cast<std::size_t>(kFrameSeconds * clip.sampleRate);
    const auto shortestLag = static_cast<std::size_t>(clip.sampleRate / kHighestHz);
    const auto longestLag = static_cast<std::size_t>(clip.sampleRate / kLowestHz);
    std::vector<double> pitches;
    // The longest lag reads past the frame, so that much sound must follow it.
    for (std::size_t from = 0; from + frame + longestLag <= clip.samples.size(); from += frame) {
        if (Correlation(clip.samples, from, frame, 0) / static_cast<double>(frame) < kVoicedPower) {
            continue;
        }
        std::vector<double> correlations;
        for (std::size_t lag = shortestLag; lag <= longestLag; ++lag) {
            correlations.push_back(Correlation(clip.samples, from, frame, lag));
        }
        // Index 0 of the correlations stands for the shortest lag, which is added back here.
        const double period = static_cast<double>(shortestLag) + FirstStrongPeak(correlations);
        pitches.push_back(static_cast<double>(clip.sampleRate) / period);
    }
    if (pitches.empty()) {
        return std::nullopt;
    }
    const auto middle = pitches.begin() + static_cast<long>(pitches.size() / 2);
    std::ranges::nth_element(pitches, middle);
    return *middle;
}

}  // namespace tovik::content
