/*
 * Samples a track by finding the keys on either side of the time and mixing their values, except
 * sprite names, which stay at the earlier key.
 */
#include "engine/anim/Track.h"

#include <algorithm>
#include <type_traits>

namespace engine::anim {
namespace {

PropertyValue Blend(const PropertyValue& from, const PropertyValue& to, float amount) {
    return std::visit(
        [&](const auto& start) -> PropertyValue {
            using Value = std::decay_t<decltype(start)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                return start;
            } else {
                return Lerp(start, std::get<Value>(to), amount);
            }
        },
        from);
}

}  // namespace

PropertyValue SampleTrack(const Track& track, double time) {
    const auto after = std::upper_bound(track.keys.begin(), track.keys.end(), time,
                                        [](double t, const Keyframe& key) { return t < key.time; });
    // Before the first key its value holds; a track without keys would dereference end() here.
    if (after == track.keys.begin()) {
        return after->value;
    }
    const Keyframe& before = *std::prev(after);
    if (after == track.keys.end()) {
        return before.value;
    }
    // Keys at exactly `time` count as `before`, so the divisor is above zero: keys at 0 and 0.5
    // sampled at 0.125 give 0.25.
    const double amount = (time - before.time) / (after->time - before.time);
    return Blend(before.value, after->value, static_cast<float>(amount));
}

}  // namespace engine::anim
