#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The value forms of the profile files' JSON, shared by every record written in it.
namespace tovik::json_values {

// A JSON integer within the range of a 32-bit int; a fraction or a wider number is not one.
std::optional<int> IntOf(const nlohmann::json& value);
// Any JSON number that is finite as a float.
std::optional<float> FloatOf(const nlohmann::json& value);

// The shortest text that reads back, through a double as JSON readers do, to the same float:
// 412.5 is written "412.5", not 412.5000000000.
std::string FloatText(float value);
// A JSON string literal, non-ASCII text kept as UTF-8.
std::string StringText(std::string_view text);

// Builds {"key":value,...} without white space from values already written as JSON. Keys are
// the records' field names, which need no escaping.
class CompactObject {
public:
    CompactObject& Add(std::string_view key, std::string_view value);
    std::string Close() const;

private:
    std::string text_;
};

}  // namespace tovik::json_values
