#pragma once
// A bare connection that said hello (without a session) and read its welcome.

#include <gtest/gtest.h>

#include "RawWebSocket.h"
#include "backend/Envelope.h"

inline void greet(RawWebSocket& socket) {
    ASSERT_TRUE(socket.upgraded());
    socket.send(backend::encodeHello(std::nullopt, 0));
    const auto welcome = socket.read();
    ASSERT_TRUE(welcome);
    ASSERT_EQ(backend::decodeFrame(welcome->payload)->kind, backend::FrameKind::Welcome);
}
