#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Event.h"
#include "engine/services/AnalyticsEvent.h"
#include "engine/services/CurrentService.h"

namespace engine::services {

// Whether analytics may be used on this device.
enum class DependencyStatus {
    Available,
    // Turned off on this device.
    UnavailableDisabled,
    UnavailableOther,
};

// Records what happens in the app, on the device only: nothing is ever sent anywhere. Each event
// becomes one JSON line of the log file and stays in memory, newest last, for the automation
// driver. One exists at a time, reachable through Current().
class AnalyticsService : public CurrentService<AnalyticsService> {
public:
    using ReadinessCheck = std::function<DependencyStatus()>;

    static constexpr std::size_t kDefaultKeptEvents = 10'000;
    // The log file is rolled over at this size, keeping one older file, its name followed by
    // kOlderLogSuffix, so that it never grows without end.
    static constexpr std::uintmax_t kLogFileMaxBytes = 1024 * 1024;
    static constexpr const char* kOlderLogSuffix = ".1";

    // `readinessCheck` may block (it runs on a worker thread); without one analytics are
    // available. Only the newest `keptEvents` events stay in memory; the file keeps them all.
    explicit AnalyticsService(std::filesystem::path logFile, ReadinessCheck readinessCheck = {},
                              std::size_t keptEvents = kDefaultKeptEvents);
    // Waits for every readiness check still running, so no completion outlives the service.
    ~AnalyticsService();

    // Runs the readiness check and then `onComplete` with its answer, both on a worker thread
    // of this service.
    void CheckDependenciesAsync(std::function<void(DependencyStatus)> onComplete);

    // Main thread only. An event the file cannot take still counts as logged: analytics never
    // get in the way of the app, and the failure is logged once.
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

    const std::vector<LoggedEvent>& Events() const { return events_; }
    const std::filesystem::path& LogFile() const { return logFile_; }

    Event<const LoggedEvent&> OnEventLogged;

private:
    void Append(const LoggedEvent& event);

    std::filesystem::path logFile_;
    ReadinessCheck readinessCheck_;
    std::size_t keptEvents_;
    std::vector<LoggedEvent> events_;
    bool writeFailureLogged_ = false;
    std::vector<std::jthread> workers_;
};

}  // namespace engine::services
