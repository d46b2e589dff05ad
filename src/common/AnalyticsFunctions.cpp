#include "common/AnalyticsFunctions.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "backend/Client.h"
#include "common/RootServices.h"
#include "device/Device.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {
namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void logEvent(const std::string& eventName, Parameters parameters) {
    if (!AnalyticsFunctions::shouldLog(eventName)) return;
    std::shared_ptr<device::Device> device = rootDevice();
    if (!device) {
        logging::warn("analytics event '" + eventName + "' dropped: no device sink is bound");
        return;
    }
    device->analytics.logEvent(eventName, std::move(parameters));
}

}  // namespace

bool AnalyticsFunctions::shouldLog(const std::string& eventName) {
    if (eventName.empty()) return false;
    std::shared_ptr<backend::Client> client = rootClient();
    // Without a client there is no stage to read; any stage but "preview" counts as live.
    const std::string stage = client ? lowerCase(client->apiStage()) : std::string();
    return stage != "preview";
}

void AnalyticsFunctions::TriggerAnalyticsEvent(const std::string& eventName, const std::string& parameterName,
                                               const std::string& parameterValue) {
    logEvent(eventName, {{parameterName, parameterValue}});
}

void AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(const std::string& eventName,
                                                                     const std::vector<std::string>& parameterNames,
                                                                     const std::vector<std::string>& parameterValues) {
    const std::size_t pairs = std::min<std::size_t>({2, parameterNames.size(), parameterValues.size()});
    if (pairs < 2) {
        logging::warn("analytics event '" + eventName + "' has " + std::to_string(pairs) +
                      " complete parameter pairs instead of two");
    }
    Parameters parameters;
    for (std::size_t i = 0; i < pairs; ++i) parameters.emplace_back(parameterNames[i], parameterValues[i]);
    logEvent(eventName, std::move(parameters));
}

void AnalyticsFunctions::InitializeAnalytics(const std::string& eventName, const std::string& parameterName,
                                             const std::string& parameterValue) {
    // The device's analytics sink has no dependencies to resolve: it is available once bound.
    if (!rootDevice()) {
        logging::warn("analytics is not available; '" + eventName + "' is not logged");
        return;
    }
    logging::info("analytics available");
    TriggerAnalyticsEvent(eventName, parameterName, parameterValue);
}

}  // namespace com::tarnwickgames::common
