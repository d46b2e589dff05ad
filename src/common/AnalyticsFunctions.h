#pragma once
// Analytics events of every screen and command. Events leave the device only while the backend
// client is not on its "preview" stage (any letter case); the stage is read at every call.
//
//   AnalyticsFunctions::TriggerAnalyticsEvent("click_signout", "username", name);
//   AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters("match_end", {"username", "result"},
//                                                                   {name, "won"});
//
// The events go to the device's analytics sink bound by the root context.

#include <string>
#include <vector>

namespace com::tarnwickgames::common {

class AnalyticsFunctions {
public:
    AnalyticsFunctions() = delete;

    // Logs one event with one string parameter.
    static void TriggerAnalyticsEvent(const std::string& eventName, const std::string& parameterName,
                                      const std::string& parameterValue);
    // Logs one event with the first two name/value pairs of the lists; with fewer than two in
    // either list only the complete pairs are logged (and the shortfall is reported).
    static void triggerAnalyticsEventWithMultipleParameters(const std::string& eventName,
                                                            const std::vector<std::string>& parameterNames,
                                                            const std::vector<std::string>& parameterValues);
    // Checks that the analytics platform is available and then logs the event as
    // TriggerAnalyticsEvent does; nothing is logged when it is not.
    static void InitializeAnalytics(const std::string& eventName, const std::string& parameterName,
                                    const std::string& parameterValue);

    // Whether an event of this name would be logged now (stage not "preview", name not empty).
    static bool shouldLog(const std::string& eventName);
};

}  // namespace com::tarnwickgames::common
