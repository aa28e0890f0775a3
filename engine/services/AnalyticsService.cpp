#include "engine/services/AnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::services {
namespace {

std::string JsonLine(const LoggedEvent& event) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
    for (const AnalyticsParameter& parameter : event.parameters) {
        nlohmann::ordered_json entry;
        entry["name"] = parameter.name;
        std::visit([&entry](const auto& value) { entry["value"] = value; }, parameter.value);
        parameters.push_back(std::move(entry));
    }
    nlohmann::ordered_json line;
    line["event"] = event.name;
    line["parameters"] = std::move(parameters);
    // A stray byte in a name must not cost the whole line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool AppendLine(const std::filesystem::path& file, const std::string& line) {
    if (file.has_parent_path()) {
        // A folder that cannot be made fails the write below, which reports it.
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    std::ofstream stream(file, std::ios::binary | std::ios::app);
    stream << line << '\n';
    stream.close();
    return stream.good();
}

}  // namespace

AnalyticsService::AnalyticsService(std::filesystem::path logFile, ReadinessCheck readinessCheck,
                                   std::size_t keptEvents)
    : CurrentService("analytics service"),
      logFile_(std::move(logFile)),
      readinessCheck_(readinessCheck ? std::move(readinessCheck)
                                     : [] { return DependencyStatus::Available; }),
      keptEvents_(keptEvents) {}

AnalyticsService::~AnalyticsService() {
    workers_.clear();
}

void AnalyticsService::CheckDependenciesAsync(std::function<void(DependencyStatus)> onComplete) {
    workers_.emplace_back(
        [check = readinessCheck_, onComplete = std::move(onComplete)] { onComplete(check()); });
}

void AnalyticsService::LogEvent(std::string_view name,
                                const std::vector<AnalyticsParameter>& parameters) {
    LoggedEvent event{std::string(name), parameters};
    Append(event);
    events_.push_back(event);
    if (events_.size() > keptEvents_) {
        events_.erase(events_.begin(), events_.end() - static_cast<std::ptrdiff_t>(keptEvents_));
    }
    // Raised with its own copy: a handler that logs another event may move the kept ones.
    OnEventLogged.Raise(event);
}

void AnalyticsService::Append(const LoggedEvent& event) {
    if (!AppendLine(logFile_, JsonLine(event)) && !writeFailureLogged_) {
        writeFailureLogged_ = true;
        Log("Analytics: cannot write to " + logFile_.string() + "; events are kept in memory only");
    }
}

}  // namespace engine::services
