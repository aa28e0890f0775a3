#include "src/profiles/JsonValues.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tovik::json_values {
namespace {

// Room for the longest shortest form of a double, "-2.2250738585072014e-308".
constexpr std::size_t kNumberTextSize = 32;

template <class Number>
std::string ShortestText(Number value) {
    char text[kNumberTextSize];
    const auto written = std::to_chars(text, text + kNumberTextSize, value);
    return std::string(text, written.ptr);
}

double ReadAsDouble(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::optional<int> IntOf(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    return std::nullopt;
}

std::optional<float> FloatOf(const nlohmann::json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const auto number = static_cast<float>(value.get<double>());
    if (!std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::string FloatText(float value) {
    std::string text = ShortestText(value);
    // The float's shortest text is read as a double and then rounded to a float; in the rare
    // case where that double rounding lands on the neighbour, the exact double text is written.
    if (static_cast<float>(ReadAsDouble(text)) != value) {
        text = ShortestText(static_cast<double>(value));
    }
    return text;
}

std::string StringText(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

CompactObject& CompactObject::Add(std::string_view key, std::string_view value) {
    text_ += text_.empty() ? '{' : ',';
    text_ += '"';
    text_ += key;
    text_ += "\":";
    text_ += value;
    return *this;
}

std::string CompactObject::Close() const {
    return text_.empty() ? "{}" : text_ + '}';
}

}  // namespace tovik::json_values
