/*
 * Turns the JSON form of a track's property and key values into Property and PropertyValue.
 * ReadProperty comes first, since the property it finds decides which shape ReadValue accepts. The
 * As helpers answer a mismatch with an empty optional, and only the two Read functions turn that
 * into a load failure naming the place.
 */
#include "engine/anim/PropertyJson.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/anim/JsonFields.h"
#include "engine/core/ColourText.h"

namespace engine::anim::property_json {
namespace {

using json_fields::Fail;
using nlohmann::json;

// One table serves parsing, naming and the list in the error text. A new property needs a row
// here, a larger count, and a case in both ExpectedShape and AsValue.
constexpr std::array<std::pair<std::string_view, Property>, 6> kPropertyNames{{
    {"position", Property::Position},
    {"scale", Property::Scale},
    {"rotation", Property::Rotation},
    {"colour", Property::Colour},
    {"opacity", Property::Opacity},
    {"sprite", Property::Sprite},
}};

std::string PropertyList() {
    std::string list;
    for (const auto& [name, property] : kPropertyNames) {
        // The separator goes before each name but the first, giving "position, scale, rotation"
        // and so on.
        list += list.empty() ? "" : ", ";
        list += name;
    }
    return list;
}

// The texts complete the "must be" message in ReadValue and have to agree with what AsValue
// accepts.
std::string_view ExpectedShape(Property property) {
    switch (property) {
        case Property::Position:
        case Property::Scale:
            return "3 numbers [x, y, z]";
        case Property::Rotation:
        case Property::Opacity:
            return "a number";
        case Property::Colour:
            return "[r, g, b, a] in 0..1 or \"#RRGGBB\" / \"#RRGGBBAA\"";
        case Property::Sprite:
            return "a picture name";
    }
    return "";
}

std::optional<float> AsNumber(const json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    // Written this way round so that NaN fails too.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    // The range test above has to come first: 1e39 fits a double but is past the float maximum of
    // about 3.4e38, and casting such a value is undefined behaviour.
    return static_cast<float>(number);
}

template <std::size_t Count>
std::optional<std::array<float, Count>> AsNumbers(const json& value) {
    // The count must match exactly, so [1, 1] and [1, 1, 1, 1] both fail as a scale.
    if (!value.is_array() || value.size() != Count) {
        return std::nullopt;
    }
    std::array<float, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        const std::optional<float> number = AsNumber(value[i]);
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return numbers;
}

std::optional<Colour> AsColour(const json& value) {
    // Text is left entirely to ParseHexColour; the 0..1 check below applies to the list form,
    // where [255, 0, 0, 1] is refused. NaN cannot reach that check because AsNumber has already
    // turned it down.
    if (value.is_string()) {
        return ParseHexColour(value.get_ref<const std::string&>());
    }
    const auto channels = AsNumbers<4>(value);
    if (!channels) {
        return std::nullopt;
    }
    for (const float channel : *channels) {
        if (channel < 0 || channel > 1) {
            return std::nullopt;
        }
    }
    return Colour{(*channels)[0], (*channels)[1], (*channels)[2], (*channels)[3]};
}

std::optional<PropertyValue> AsValue(Property property, const json& value) {
    switch (property) {
        case Property::Position:
        case Property::Scale:
            if (const auto xyz = AsNumbers<3>(value)) {
                return Vec3{(*xyz)[0], (*xyz)[1], (*xyz)[2]};
            }
            return std::nullopt;
        case Property::Rotation:
        case Property::Opacity:
            // An empty result from AsNumber, or from AsColour below, stays empty as it converts to
            // the wider optional.
            return AsNumber(value);
        case Property::Colour:
            return AsColour(value);
        case Property::Sprite:
            if (value.is_string() && !value.get_ref<const std::string&>().empty()) {
                return value.get<std::string>();
            }
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

Property ReadProperty(const json& track, const std::string& where) {
    const json* field = json_fields::FindField(track, "property");
    // A missing field, one that is not text and an unknown name all end in the same message. Names
    // are compared exactly, so "Scale" is not found.
    if (field != nullptr && field->is_string()) {
        for (const auto& [name, property] : kPropertyNames) {
            if (name == field->get_ref<const std::string&>()) {
                return property;
            }
        }
    }
    Fail(where, "\"property\" must be one of " + PropertyList());
}

PropertyValue ReadValue(Property property, const json* value, const std::string& where) {
    // A null pointer skips AsValue and takes the same failure path as a wrong shape.
    std::optional<PropertyValue> parsed = value ? AsValue(property, *value) : std::nullopt;
    if (!parsed) {
        Fail(where, "\"value\" of " + std::string(PropertyName(property)) + " must be " +
                        std::string(ExpectedShape(property)));
    }
    return std::move(*parsed);
}

// The view points at a string literal in the table, so it stays valid for the whole run.
std::string_view PropertyName(Property property) {
    for (const auto& [name, candidate] : kPropertyNames) {
        if (candidate == property) {
            return name;
        }
    }
    return "";
}

}  // namespace engine::anim::property_json
