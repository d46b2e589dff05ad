#pragma once
// The player chose an emoji to send (its name); the match context runs the send command on it.

#include <string>

#include "ioc/Signal.h"

namespace com::tarnwickgames::game::v2::emojichat {

struct GetEmojiSignal : ioc::Signal<std::string> {};

}  // namespace com::tarnwickgames::game::v2::emojichat
