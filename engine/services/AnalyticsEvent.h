#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine::services {

// A named value of an analytics event. Its kind (text, whole number or real number) is kept all
// the way to the log.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

struct LoggedEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
};

}  // namespace engine::services
