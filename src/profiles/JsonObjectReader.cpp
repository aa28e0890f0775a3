/*
 * Parses JSON text and copies its values into the caller's fields one key at a time. Each read
 * looks its key up through Present, which answers null for an absent key and for every key once a
 * failure text is set, so the first mismatch turns later reads into no-ops. The type is checked
 * before the assignment, so a rejected value leaves its field as it was. The reader keeps only a
 * reference to the JSON object, which must outlive it.
 */
#include "src/profiles/JsonObjectReader.h"

namespace tovik {

std::string ParseJsonObject(std::string_view text, nlohmann::json& object) {
    // The last argument turns exceptions off: a syntax error gives a discarded value, tested next.
    // `object` is overwritten even when the parse fails.
    object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_discarded()) {
        return "JSON text does not parse";
    }
    if (!object.is_object()) {
        return "JSON text is not an object";
    }
    return {};
}

JsonObjectReader::JsonObjectReader(const nlohmann::json& object, std::string context)
    : object_(object), context_(std::move(context)) {}

const nlohmann::json* JsonObjectReader::Present(std::string_view key) const {
    if (Failed()) {
        return nullptr;
    }
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

void JsonObjectReader::Fail(std::string_view key, std::string_view expected) {
    // With context "_reports[2]." and key "Score" this gives "JSON _reports[2].Score is not a
    // 32-bit integer".
    failure_ = "JSON " + context_ + std::string(key) + " is not " + std::string(expected);
}

const nlohmann::json* JsonObjectReader::Array(std::string_view key) {
    const nlohmann::json* value = Present(key);
    if (value != nullptr && !value->is_array()) {
        Fail(key, "an array");
        return nullptr;
    }
    return value;
}

std::string JsonObjectReader::ElementName(std::string_view key, std::size_t index) {
    return std::string(key) + "[" + std::to_string(index) + "]";
}

void JsonObjectReader::String(std::string_view key, std::string& into) {
    if (const nlohmann::json* value = Present(key)) {
        if (!value->is_string()) {
            Fail(key, "a string");
            return;
        }
        into = value->get<std::string>();
    }
}

void JsonObjectReader::CappedString(std::string_view key, std::string& into, std::size_t maxBytes) {
    String(key, into);
    // The cap applies to whatever `into` holds by now, so a field whose key is absent is shortened
    // too.
    if (into.size() <= maxBytes) {
        return;
    }
    // The parser has checked the text is UTF-8: back off the continuation bytes of the last
    // character that does not fit whole.
    std::size_t end = maxBytes;
    // `into[end]` exists because the text is longer than maxBytes. With a cap of 4, "abc" plus a
    // two-byte character has a continuation byte at index 4; the loop steps back to 3, the lead
    // byte, and "abc" remains.
    while (end > 0 && (static_cast<unsigned char>(into[end]) & 0xC0U) == 0x80U) {
        --end;
    }
    into.resize(end);
}

void JsonObjectReader::Int(std::string_view key, int& into) {
    if (const nlohmann::json* value = Present(key)) {
        const auto number = json_values::IntOf(*value);
        if (!number) {
            Fail(key, "a 32-bit integer");
            return;
        }
        into = *number;
    }
}

void JsonObjectReader::Float(std::string_view key, float& into) {
    if (const nlohmann::json* value = Present(key)) {
        const auto number = json_values::FloatOf(*value);
        if (!number) {
            Fail(key, "a number within the range of a float");
            return;
        }
        into = *number;
    }
}

void JsonObjectReader::Bool(std::string_view key, bool& into) {
    if (const nlohmann::json* value = Present(key)) {
        if (!value->is_boolean()) {
            Fail(key, "true or false");
            return;
        }
        into = value->get<bool>();
    }
}

void JsonObjectReader::StringList(std::string_view key, std::vector<std::string>& into) {
    const nlohmann::json* list = Array(key);
    if (list == nullptr) {
        return;
    }
    // Elements gather in a separate list, so a wrong one halfway through leaves `into` unchanged.
    std::vector<std::string> elements;
    elements.reserve(list->size());
    for (std::size_t index = 0; index < list->size(); ++index) {
        const nlohmann::json& element = (*list)[index];
        if (!element.is_string()) {
            Fail(ElementName(key, index), "a string");
            return;
        }
        elements.push_back(element.get<std::string>());
    }
    into = std::move(elements);
}

}  // namespace tovik
