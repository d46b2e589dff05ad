#pragma once
// The bounds of one request the backend takes in: its whole size, how many attributes it has, and the
// length of each name and value. A request beyond them is refused before any handler sees it, so an
// outside sender cannot grow the stored state or the backend's memory with one oversized request.
//
//   if (auto why = localbackend::RequestLimits::exceeded(request)) return localbackend::RequestLimits::refusal(*why);

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/Request.h"

namespace localbackend {

struct RequestLimits {
    // Everything the request carries: names, values and fields together. A frame bigger than this
    // cannot hold a request the backend takes.
    static constexpr std::size_t maxRequestBytes = std::size_t{64} * 1024;
    static constexpr std::size_t maxAttributes = 64;
    static constexpr std::size_t maxNameBytes = 64;  // an attribute's name
    // An attribute's value (a deck or a card list as text is the largest the client sends).
    static constexpr std::size_t maxValueBytes = std::size_t{16} * 1024;
    // A field of the request itself: its id, event key, challenge id, user and display name, password.
    static constexpr std::size_t maxFieldBytes = 256;

    // What `request` exceeds, for the answer and the log; none when it is within every bound.
    static std::optional<std::string> exceeded(const backend::Request& request);

    // The answer to a refused request: the error {"request": "TOOLARGE", "reason": why}.
    static nlohmann::json refusal(const std::string& why);
};

}  // namespace localbackend
