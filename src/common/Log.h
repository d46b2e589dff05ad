#pragma once
// Silent debug notes: modules call Print and Error for notes that release builds drop.
// Real failures go through logging::warn / logging::error ("log/Log.h").

#include <string_view>

#include "backend/Document.h"

namespace com::tarnwickgames::common {

class Log {
public:
    Log() = delete;
    // Does nothing.
    static void Print(std::string_view msg) { (void)msg; }
    // Does nothing.
    static void Error(std::string_view msg) { (void)msg; }
    // Not provided: logs that it was called (answer documents are never printed, they may hold personal data).
    static void print(const backend::Document& response);
};

}  // namespace com::tarnwickgames::common
