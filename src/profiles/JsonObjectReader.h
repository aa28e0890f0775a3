#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/enums/EnumText.h"
#include "src/profiles/JsonValues.h"

namespace tovik {

// Parses a whole text that must be one JSON object; returns the failure, or empty.
std::string ParseJsonObject(std::string_view text, nlohmann::json& object);

// Applies the keys of one JSON object onto fields: a present key sets its field, an absent
// one leaves it, an unknown one is never asked for. The first key of the wrong type stops
// all further reads and becomes the failure, so a caller that reads into a copy and keeps it
// only without a failure never ends up with a partly read record.
class JsonObjectReader {
public:
    // `context` places a nested object in failure texts, such as "_reports[2].".
    explicit JsonObjectReader(const nlohmann::json& object, std::string context = {});

    void String(std::string_view key, std::string& into);
    void Int(std::string_view key, int& into);
    void Float(std::string_view key, float& into);
    void Bool(std::string_view key, bool& into);
    // Stored as its number, which must be one of E's values; `kind` names E in the failure.
    template <NamedEnum E>
    void Enum(std::string_view key, std::string_view kind, E& into);
    // Stored as its number, kept as it is even when E has no such value, so that a value this
    // version does not know is written back unchanged.
    template <NamedEnum E>
    void EnumNumberOf(std::string_view key, E& into);
    // Text longer than `maxBytes` is cut at a character boundary.
    void CappedString(std::string_view key, std::string& into, std::size_t maxBytes);
    void StringList(std::string_view key, std::vector<std::string>& into);
    // A present list replaces `into`; `read(JsonObjectReader&, Element&)` fills each element,
    // which starts as a default Element.
    template <class Element, class Read>
    void ObjectList(std::string_view key, std::vector<Element>& into, Read read);

    bool Failed() const { return !failure_.empty(); }
    // "JSON <context><key> is not <expected>"; empty while every read key had its type.
    const std::string& Failure() const { return failure_; }

private:
    // The value of `key`, or null when it is absent or an earlier key has failed.
    const nlohmann::json* Present(std::string_view key) const;
    void Fail(std::string_view key, std::string_view expected);
    const nlohmann::json* Array(std::string_view key);
    // "_reports[2]": how failure texts name an element of a list.
    static std::string ElementName(std::string_view key, std::size_t index);

    const nlohmann::json& object_;
    std::string context_;
    std::string failure_;
};

template <NamedEnum E>
void JsonObjectReader::Enum(std::string_view key, std::string_view kind, E& into) {
    const nlohmann::json* value = Present(key);
    if (value == nullptr) {
        return;
    }
    const auto number = json_values::IntOf(*value);
    const auto known = number ? EnumFromNumber<E>(*number) : std::nullopt;
    if (!known) {
        Fail(key, "a known " + std::string(kind));
        return;
    }
    into = *known;
}

template <NamedEnum E>
void JsonObjectReader::EnumNumberOf(std::string_view key, E& into) {
    int number = static_cast<int>(EnumNumber(into));
    Int(key, number);
    into = static_cast<E>(number);
}

template <class Element, class Read>
void JsonObjectReader::ObjectList(std::string_view key, std::vector<Element>& into, Read read) {
    const nlohmann::json* list = Array(key);
    if (list == nullptr) {
        return;
    }
    std::vector<Element> elements(list->size());
    for (std::size_t index = 0; index < list->size(); ++index) {
        const std::string place = ElementName(key, index);
        const nlohmann::json& element = (*list)[index];
        if (!element.is_object()) {
            Fail(place, "an object");
            return;
        }
        JsonObjectReader nested(element, context_ + place + ".");
        read(nested, elements[index]);
        if (nested.Failed()) {
            failure_ = nested.Failure();
            return;
        }
    }
    into = std::move(elements);
}

}  // namespace tovik
