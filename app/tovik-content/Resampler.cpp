#include "app/tovik-content/Resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovik::content {

namespace {
// Taps on each side of the interpolation point: enough for a clean voice band, few enough to
// resample a whole content build in a fraction of its time.
constexpr int kHalfWidth = 16;

double Sinc(double x) {
    return x == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

// Blackman window over [-kHalfWidth, kHalfWidth].
double Window(double x) {
    const double phase = std::numbers::pi * (x / kHalfWidth + 1.0);
    return 0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2.0 * phase);
}
}  // namespace

MonoClip Resample(const MonoClip& clip, int targetRate) {
    if (clip.sampleRate == targetRate || clip.samples.empty()) {
        return {clip.samples, targetRate};
    }
    const double step = static_cast<double>(clip.sampleRate) / targetRate;
    // Below 1 when downsampling: the filter narrows to the target's Nyquist limit.
    const double cutoff = std::min(1.0, 1.0 / step);
    const auto inputLength = static_cast<long>(clip.samples.size());
    const auto outputLength = static_cast<long>(std::floor(inputLength / step));

    MonoClip out{std::vector<float>(static_cast<std::size_t>(outputLength)), targetRate};
    for (long i = 0; i < outputLength; ++i) {
        const double centre = i * step;
        const auto first = static_cast<long>(std::ceil(centre - kHalfWidth / cutoff));
        const auto last = static_cast<long>(std::floor(centre + kHalfWidth / cutoff));
        double sum = 0.0;
        for (long k = std::max(first, 0L); k <= std::min(last, inputLength - 1); ++k) {
            const double distance = (k - centre) * cutoff;
            sum += clip.samples[static_cast<std::size_t>(k)] * cutoff * Sinc(distance) *
                   Window(distance);
        }
        out.samples[static_cast<std::size_t>(i)] = static_cast<float>(sum);
    }
    return out;
}

}  // namespace tovik::content
