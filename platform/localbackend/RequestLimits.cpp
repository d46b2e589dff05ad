/*
 * Measures a request against size limits and words the refusal. exceeded gives the first limit
 * broken, or nothing when the request fits, and refusal wraps that reason in an error answer.
 */
#include "localbackend/RequestLimits.h"

#include <string_view>
#include <utility>
#include <variant>

#include "localbackend/EventContext.h"

namespace localbackend {

// A size equal to its limit still passes. The reason names the field and the limit but doesn't
// repeat the content.
std::optional<std::string> RequestLimits::exceeded(const backend::Request& request) {
    // Pointers, so that measuring copies none of the texts.
    const std::pair<std::string_view, const std::string*> fields[] = {
        {"id", &request.id},
        {"event key", &request.eventKey},
        {"challenge id", &request.challengeInstanceId},
        {"user name", &request.userName},
        {"password", &request.password},
        {"display name", &request.displayName},
        {"device OS", &request.deviceOS},
        {"push id", &request.pushId},
        {"leaderboard", &request.shortCode},
    };
    std::size_t total = 0;
    for (const auto& [what, value] : fields) {
        if (value->size() > maxFieldBytes) {
            return "the " + std::string(what) + " is longer than " + std::to_string(maxFieldBytes) + " bytes";
        }
        total += value->size();
    }
    // Tested before the loop, which bounds the number of attributes it has to walk.
    if (request.attributes.size() > maxAttributes) {
        return "more than " + std::to_string(maxAttributes) + " attributes";
    }
    for (const auto& attribute : request.attributes) {
        if (attribute.name.size() > maxNameBytes) {
            return "an attribute name is longer than " + std::to_string(maxNameBytes) + " bytes";
        }
        const auto* text = std::get_if<std::string>(&attribute.value);
        // A value that isn't text counts as 8 bytes: a 5-byte name with a number adds 13 to the
        // total.
        const std::size_t size = text != nullptr ? text->size() : sizeof(std::int64_t);
        if (size > maxValueBytes) {
            return "an attribute value is longer than " + std::to_string(maxValueBytes) + " bytes";
        }
        total += attribute.name.size() + size;
    }
    // Needed besides the single limits, since many fields that each fit can still add up to too
    // much.
    if (total > maxRequestBytes) return "the request is larger than " + std::to_string(maxRequestBytes) + " bytes";
    return std::nullopt;
}

nlohmann::json RequestLimits::refusal(const std::string& why) {
    return answer::error({{"request", "TOOLARGE"}, {"reason", why}});
}

}  // namespace localbackend
