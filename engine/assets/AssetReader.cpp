/*
 * Turns the JSON fields of one asset, or of a record nested in one, into typed values. Single
 * values and lists alike are fetched through Field, which notes the name as read; a value of the
 * wrong shape goes to the database through Problem and a default takes its place. The list getters
 * share ArrayField and drop just the elements that do not fit. ReportUnreadFields compares the
 * noted names with those in the file, so it has to run after the getters.
 */
#include "engine/assets/AssetReader.h"

#include <limits>

#include "engine/core/ColourText.h"

namespace engine::assets {

// Keeps references to the database and to the JSON, so both must outlive the reader. ObjectList
// relies on this when it hands a nested reader an element of its own list.
AssetReader::AssetReader(AssetDatabase& database, std::string path, const nlohmann::json& fields,
                         std::string fieldPrefix)
    : database_(database),
      path_(std::move(path)),
      fields_(fields),
      fieldPrefix_(std::move(fieldPrefix)) {}

// The prefix places the fault inside a nested record: with "_values[2]." a bad "_count" is
// recorded as "_values[2]._count".
void AssetReader::Problem(std::string_view field, std::string message) {
    database_.Report({path_, fieldPrefix_ + std::string(field), std::move(message)});
}

// Null means the name is absent. A field written as JSON null comes back as a pointer to a null
// value, and each getter decides what that means: String and the lists take it as absent, while
// Int, Float and Bool report it. The pointer leads into fields_, so nothing is copied.
const nlohmann::json* AssetReader::Field(std::string_view field) {
    read_.emplace(field);
    const auto it = fields_.find(field);
    return it == fields_.end() ? nullptr : &*it;
}

// Absent and null both give no list without a report; an empty list is returned as it is.
const nlohmann::json* AssetReader::ArrayField(std::string_view field) {
    const nlohmann::json* value = Field(field);
    if (value == nullptr || value->is_null()) {
        return nullptr;
    }
    if (!value->is_array()) {
        Problem(field, "expected a list, not " + value->dump());
        return nullptr;
    }
    return value;
}

namespace {
// Accepts JSON integers only, so 3.0 is refused although its value is whole. The number is read as
// long long and compared before it is narrowed: 3000000000 gives none instead of wrapping to a
// negative int.
std::optional<int> WholeNumber(const nlohmann::json& value) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    const long long number = value.get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}
}  // namespace

int AssetReader::Int(std::string_view field, int fallback) {
    const nlohmann::json* value = Field(field);
    if (value == nullptr) {
        return fallback;
    }
    if (const auto number = WholeNumber(*value)) {
        return *number;
    }
    Problem(field, "expected a whole number, not " + value->dump());
    return fallback;
}

float AssetReader::Float(std::string_view field, float fallback) {
    const nlohmann::json* value = Field(field);
    if (value == nullptr) {
        return fallback;
    }
    // Integers count as numbers too, so 3 reads as 3.0f.
    if (value->is_number()) {
        return value->get<float>();
    }
    Problem(field, "expected a number, not " + value->dump());
    return fallback;
}

bool AssetReader::Bool(std::string_view field, bool fallback) {
    const nlohmann::json* value = Field(field);
    if (value == nullptr) {
        return fallback;
    }
    if (value->is_boolean()) {
        return value->get<bool>();
    }
    Problem(field, "expected true or false, not " + value->dump());
    return fallback;
}

std::string AssetReader::String(std::string_view field) {
    const nlohmann::json* value = Field(field);
    // An absent text, a null and an empty one look the same to the caller.
    if (value == nullptr || value->is_null()) {
        return {};
    }
    if (value->is_string()) {
        return value->get<std::string>();
    }
    Problem(field, "expected a text, not " + value->dump());
    return {};
}

std::vector<std::string> AssetReader::StringList(std::string_view field) {
    std::vector<std::string> values;
    if (const nlohmann::json* list = ArrayField(field)) {
        for (const auto& element : *list) {
            if (element.is_string()) {
                values.push_back(element.get<std::string>());
            } else {
                // A bad element is left out, not replaced, so later ones move up: ["a", 7, "b"]
                // gives two texts, with "b" at index 1. The other list getters do the same.
                Problem(field, "expected texts, not " + element.dump());
            }
        }
    }
    return values;
}

std::vector<int> AssetReader::IntList(std::string_view field) {
    std::vector<int> values;
    if (const nlohmann::json* list = ArrayField(field)) {
        for (const auto& element : *list) {
            if (const auto number = WholeNumber(element)) {
                values.push_back(*number);
            } else {
                Problem(field, "expected whole numbers, not " + element.dump());
            }
        }
    }
    return values;
}

std::vector<float> AssetReader::FloatList(std::string_view field) {
    std::vector<float> values;
    if (const nlohmann::json* list = ArrayField(field)) {
        for (const auto& element : *list) {
            if (element.is_number()) {
                values.push_back(element.get<float>());
            } else {
                Problem(field, "expected numbers, not " + element.dump());
            }
        }
    }
    return values;
}

std::vector<bool> AssetReader::BoolList(std::string_view field) {
    std::vector<bool> values;
    if (const nlohmann::json* list = ArrayField(field)) {
        for (const auto& element : *list) {
            if (element.is_boolean()) {
                values.push_back(element.get<bool>());
            } else {
                Problem(field, "expected true or false, not " + element.dump());
            }
        }
    }
    return values;
}

std::optional<Colour> AssetReader::ColourElement(std::string_view field,
                                                 const nlohmann::json& value) {
    std::optional<Colour> colour;
    if (value.is_string()) {
        colour = ParseHexColour(value.get_ref<const std::string&>());
    } else if (value.is_array() && value.size() == 4) {
        float channels[4];
        bool numbers = true;
        for (std::size_t i = 0; i < 4; ++i) {
            // Once one channel is not a number the flag stays false, so get<float>() is never
            // called on a value it would throw on.
            numbers = numbers && value[i].is_number();
            channels[i] = numbers ? value[i].get<float>() : 0;
        }
        if (numbers) {
            colour = Colour{channels[0], channels[1], channels[2], channels[3]};
        }
    }
    // One report covers each way to end up without a colour: another JSON type, a list of the
    // wrong length such as [1, 0], or a channel that is not a number.
    if (!colour) {
        Problem(field, "expected a colour, [r, g, b, a] or \"#RRGGBB\", not " + value.dump());
    }
    return colour;
}

Colour AssetReader::ColourValue(std::string_view field) {
    const nlohmann::json* value = Field(field);
    if (value == nullptr) {
        return {};
    }
    // A null value is reported here, while an absent field gives the default colour silently.
    return ColourElement(field, *value).value_or(Colour{});
}

std::vector<Colour> AssetReader::ColourList(std::string_view field) {
    std::vector<Colour> values;
    if (const nlohmann::json* list = ArrayField(field)) {
        for (const auto& element : *list) {
            if (const auto colour = ColourElement(field, element)) {
                values.push_back(*colour);
            }
        }
    }
    return values;
}

void AssetReader::ReportUnreadFields() {
    for (const auto& [name, value] : fields_.items()) {
        // "kind" names the type of the asset and is not fetched by a getter, so it is exempt. A
        // nested record without a "kind" is called "record" in the message.
        if (name != "kind" && !read_.contains(name)) {
            Problem(name, "no such field in a " + fields_.value("kind", std::string("record")));
        }
    }
}

}  // namespace engine::assets
