#include "engine/services/AnalyticsService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::services {
namespace {

// Analytics say what a child played: the app's alone.
constexpr mode_t kLogFileMode = 0600;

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

// The log file only, never what a link under its name points to, and never a pipe that would
// hang the app: opened without blocking and checked to be a regular file.
int OpenLogForAppending(const std::filesystem::path& file) {
    const int descriptor =
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
               kLogFileMode);
    struct stat status {};
    if (descriptor >= 0 && (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// A full log becomes the one older log, replacing the one before it.
void RollOverWhenFull(const std::filesystem::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) >= AnalyticsService::kLogFileMaxBytes) {
        std::filesystem::path older = file;
        older += AnalyticsService::kOlderLogSuffix;
        ::rename(file.c_str(), older.c_str());
    }
}

bool AppendLine(const std::filesystem::path& file, std::string line) {
    if (file.has_parent_path()) {
        // A folder that cannot be made fails the write below, which reports it.
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    RollOverWhenFull(file);
    const int descriptor = OpenLogForAppending(file);
    if (descriptor < 0) {
        return false;
    }
    line += '\n';
    // One write of the whole line: an append never interleaves, and a short write is a failure.
    const ssize_t written = ::write(descriptor, line.data(), line.size());
    const bool closed = ::close(descriptor) == 0;
    return closed && written == static_cast<ssize_t>(line.size());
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
