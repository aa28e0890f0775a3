#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine::anim {

enum class Property { Position, Scale, Rotation, Colour, Opacity, Sprite };

// Position and scale hold a Vec3, rotation (degrees about z) and opacity a float, colour a Colour
// and sprite a picture name.
using PropertyValue = std::variant<Vec3, float, Colour, std::string>;

struct Keyframe {
    double time = 0;  // seconds within the state
    PropertyValue value;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

struct Track {
    std::string target;  // names of descendants joined by '/'; "" is the animated object itself
    Property property = Property::Position;
    std::vector<Keyframe>
        keys;  // at least one, times never decreasing, values of the property's type
};

// Numeric properties blend linearly between the keys around `time` and hold the first or last key
// outside them; sprites switch at each key's time. Rotation blends the numbers as written, so
// 350 -> 10 turns the long way round: content writes 350 -> 370 for the short way.
PropertyValue SampleTrack(const Track& track, double time);

// One track's value at the current time, as the runtime hands it out.
struct TrackSample {
    std::size_t layer = 0;
    std::string_view target;  // into the definition; valid while the runtime that sampled lives
    Property property = Property::Position;
    PropertyValue value;
};

}  // namespace engine::anim
