/*
 * Passes events to the current analytics service, but only after that service has answered the
 * availability question put to it in Start.
 */
#include "src/core/AnalyticsManager.h"

#include "engine/services/AnalyticsService.h"

namespace tovik {

using engine::services::AnalyticsService;
using engine::services::DependencyStatus;

void AnalyticsManager::Awake() {
    ClaimInstance();
}

void AnalyticsManager::Start() {
    AnalyticsService* service = AnalyticsService::Current();
    // Without a service at this point the question is never asked, so one created later gets no
    // events from this manager.
    if (service == nullptr) {
        return;
    }
    // The callback holds its own share of the flag and not `this`, so it can run after the manager
    // is destroyed.
    service->CheckDependenciesAsync([usable = usable_](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            usable->store(true);
        }
    });
}

void AnalyticsManager::LogEvent(
    std::string_view eventName,
    const std::vector<engine::services::AnalyticsParameter>& parameters) {
    // The service is looked up at each call, because it may have gone since it answered.
    AnalyticsService* service = AnalyticsService::Current();
    if (IsUsable() && service != nullptr) {
        service->LogEvent(eventName, parameters);
    }
}

}  // namespace tovik
