/*
 * Cuts a clip down to the span from its first to its last loud sample, widened by a margin that
 * stops at the clip's ends.
 */
#include "app/tovik-content/SilenceTrim.h"

#include <algorithm>
#include <cmath>

namespace tovik::content {

namespace {
// About -50 dB below full scale: below any speech sound, above a synthesizer's dither.
constexpr float kThreshold = 0.003f;
constexpr double kMarginSeconds = 0.05;
}  // namespace

MonoClip TrimSilence(MonoClip clip) {
    const auto loud = [](float sample) { return std::abs(sample) > kThreshold; };
    const auto first = std::ranges::find_if(clip.samples, loud);
    // A clip with no loud sample, or none at all, comes back unchanged.
    if (first == clip.samples.end()) {
        return clip;
    }
    const auto last = std::ranges::find_if(clip.samples.rbegin(), clip.samples.rend(), loud);
    const auto margin = static_cast<long>(kMarginSeconds * clip.sampleRate);
    const long begin = std::max(0L, static_cast<long>(first - clip.samples.begin()) - margin);
    // At 16000 Hz the margin is 800: loud samples 1000 to 5000 of 5300 keep 200 up to 5300.
    const long end = std::min(static_cast<long>(clip.samples.size()),
                              static_cast<long>(clip.samples.rend() - last) + margin);
    clip.samples = std::vector<float>(clip.samples.begin() + begin, clip.samples.begin() + end);
    return clip;
}

}  // namespace tovik::content
