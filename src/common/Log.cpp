/*
 * Logs a fixed warning and leaves the answer document unread.
 */
#include "common/Log.h"

#include "log/Log.h"

namespace com::tarnwickgames::common {

void Log::print(const backend::Document&) { logging::warn("Log::print of an answer document is not provided"); }

}  // namespace com::tarnwickgames::common
