#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Math.h"

namespace engine::assets {

// Reads the fields of one asset file. A missing field gives the field's default; a field of
// the wrong shape gives the default too and is reported with the file and the field, so a
// content fault never stops the app and always shows up in the content check.
class AssetReader {
public:
    // `fieldPrefix` places a record nested in a list field: "_values[2].".
    AssetReader(AssetDatabase& database, std::string path, const nlohmann::json& fields,
                std::string fieldPrefix = {});

    const std::string& Path() const { return path_; }

    int Int(std::string_view field, int fallback = 0);
    float Float(std::string_view field, float fallback = 0);
    bool Bool(std::string_view field, bool fallback = false);
    std::string String(std::string_view field);
    std::vector<std::string> StringList(std::string_view field);
    std::vector<int> IntList(std::string_view field);
    std::vector<float> FloatList(std::string_view field);
    std::vector<bool> BoolList(std::string_view field);
    // [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    Colour ColourValue(std::string_view field);
    std::vector<Colour> ColourList(std::string_view field);

    // An enumeration value by number or by name; `parse` turns the text of either into a value.
    template <class E, class Parse>
    E Enum(std::string_view field, Parse parse, E fallback = E{});
    template <class E, class Parse>
    std::vector<E> EnumList(std::string_view field, Parse parse);

    // Another asset by its path; an absent or empty field is none. A broken reference is null.
    template <class T>
    std::shared_ptr<const T> Ref(std::string_view field);
    template <class T>
    std::vector<std::shared_ptr<const T>> RefList(std::string_view field);

    // Records written inside the asset: `read` gets a reader for each element of the list.
    template <class Read>
    void ObjectList(std::string_view field, Read read);

    // Reports every field that no read asked for: a misspelt field would otherwise be silently
    // ignored. Called once the kind has read all it knows.
    void ReportUnreadFields();

    void Problem(std::string_view field, std::string message);

private:
    const nlohmann::json* Field(std::string_view field);
    const nlohmann::json* ArrayField(std::string_view field);
    template <class E, class Parse>
    std::optional<E> EnumElement(std::string_view field, const nlohmann::json& value, Parse parse);
    std::optional<Colour> ColourElement(std::string_view field, const nlohmann::json& value);
    template <class T>
    std::shared_ptr<const T> RefElement(std::string_view field, const nlohmann::json& value);

    AssetDatabase& database_;
    std::string path_;
    const nlohmann::json& fields_;
    std::string fieldPrefix_;
    std::set<std::string, std::less<>> read_;
};

template <class Read>
void AssetReader::ObjectList(std::string_view field, Read read) {
    const nlohmann::json* list = ArrayField(field);
    for (std::size_t i = 0; list != nullptr && i < list->size(); ++i) {
        const nlohmann::json& element = (*list)[i];
        if (!element.is_object()) {
            Problem(field, "expected records, not " + element.dump());
            continue;
        }
        AssetReader nested(database_, path_, element,
                           fieldPrefix_ + std::string(field) + "[" + std::to_string(i) + "].");
        read(nested);
        nested.ReportUnreadFields();
    }
}

template <class E, class Parse>
std::optional<E> AssetReader::EnumElement(std::string_view field, const nlohmann::json& value,
                                          Parse parse) {
    std::optional<E> parsed;
    if (value.is_number_integer()) {
        parsed = parse(std::to_string(value.get<long long>()));
    } else if (value.is_string()) {
        parsed = parse(value.get_ref<const std::string&>());
    }
    if (!parsed) {
        Problem(field, "unknown value " + value.dump());
    }
    return parsed;
}

template <class E, class Parse>
E AssetReader::Enum(std::string_view field, Parse parse, E fallback) {
    const nlohmann::json* value = Field(field);
    if (value == nullptr) {
        return fallback;
    }
    return EnumElement<E>(field, *value, parse).value_or(fallback);
}

template <class E, class Parse>
std::vector<E> AssetReader::EnumList(std::string_view field, Parse parse) {
    std::vector<E> values;
    if (const nlohmann::json* list = ArrayField(field)) {
        for (const auto& element : *list) {
            if (auto value = EnumElement<E>(field, element, parse)) {
                values.push_back(*value);
            }
        }
    }
    return values;
}

template <class T>
std::shared_ptr<const T> AssetReader::RefElement(std::string_view field,
                                                 const nlohmann::json& value) {
    if (!value.is_string()) {
        Problem(field, "a reference is the path of an asset, not " + value.dump());
        return nullptr;
    }
    const auto& target = value.get_ref<const std::string&>();
    if (target.empty()) {
        return nullptr;
    }
    std::string failure;
    const auto asset = database_.LoadAny(target, failure);
    if (!asset) {
        Problem(field, "broken reference \"" + target + "\": " + failure);
        return nullptr;
    }
    auto typed = std::dynamic_pointer_cast<const T>(asset);
    if (!typed) {
        Problem(field, "\"" + target + "\" is a " + asset->Kind() + ", which does not fit here");
    }
    return typed;
}

template <class T>
std::shared_ptr<const T> AssetReader::Ref(std::string_view field) {
    const nlohmann::json* value = Field(field);
    return value == nullptr || value->is_null() ? nullptr : RefElement<T>(field, *value);
}

template <class T>
std::vector<std::shared_ptr<const T>> AssetReader::RefList(std::string_view field) {
    std::vector<std::shared_ptr<const T>> assets;
    if (const nlohmann::json* list = ArrayField(field)) {
        for (const auto& element : *list) {
            if (auto asset = RefElement<T>(field, element)) {
                assets.push_back(std::move(asset));
            }
        }
    }
    return assets;
}

}  // namespace engine::assets
