// The online envelope: what each side writes is read back alike, and what is malformed is refused.

#include <gtest/gtest.h>

#include <string>

#include "backend/Envelope.h"

namespace {

// Checks the encoders and the decoder of the online envelope against each other, frame by frame,
// and then feeds the decoder texts it has to refuse by returning nothing. A last test covers the
// check for loopback addresses. The tests share no state and need no server or socket.
TEST(Envelope, FramesReadBackAsWritten) {
    auto request = backend::Request::event("SetDeck").with("deckName", "Openers").markDurable();
    // Set before encoding, because the comparison below covers the whole request, its id included.
    request.id = "r1";
    const auto read = backend::decodeFrame(backend::encodeRequest(request));
    ASSERT_TRUE(read && read->request);
    EXPECT_EQ(read->kind, backend::FrameKind::Request);
    EXPECT_EQ(*read->request, request);

    const auto answer = backend::decodeFrame(backend::encodeAnswer("r1", R"({"scriptData":{"a":1}})", "tok", 41));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->id, "r1");
    EXPECT_EQ(answer->session, "tok");
    EXPECT_EQ(answer->sequence, 41);
    EXPECT_EQ(answer->body["scriptData"]["a"], 1);

    const auto push = backend::decodeFrame(backend::encodePush(7, backend::PushKind::MatchFound, R"({"x":"y"})"));
    ASSERT_TRUE(push);
    EXPECT_EQ(push->sequence, 7);
    EXPECT_EQ(push->push, backend::PushKind::MatchFound);

    const auto hello = backend::decodeFrame(backend::encodeHello(std::nullopt, 12));
    ASSERT_TRUE(hello);
    // A missing session comes back as absent, not as an empty string.
    EXPECT_FALSE(hello->session);
    EXPECT_EQ(hello->sequence, 12);

    const auto welcome = backend::decodeFrame(backend::encodeWelcome("p1", std::nullopt, true));
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->player, "p1");
    EXPECT_TRUE(welcome->resumed);
}

// Covers a wrong top-level type, missing fields, unknown names, an inner request whose id differs
// from the frame's, sequence numbers out of range, and a session of the wrong type. The deep
// nesting sits in a field the envelope does not use and is still refused, and the last text is one
// byte over the size limit.
TEST(Envelope, RefusesMalformedFrames) {
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    for (const std::string& text : {
             std::string("not json"), std::string("[]"), std::string(R"({"id":""})"), std::string(R"({"kind":"hello"})"),
             std::string(R"({"kind":"shout","id":""})"), std::string(R"({"kind":"request","id":"a"})"),
             std::string(R"({"kind":"request","id":"a","request":{"kind":"CustomEvent","id":"b"}})"),
             std::string(R"({"kind":"push","id":"","seq":0,"push":"MatchFound","body":{}})"),
             std::string(R"({"kind":"push","id":"","seq":1,"push":"Nonsense","body":{}})"),
             std::string(R"({"kind":"ack","id":"","seq":-4})"), std::string(R"({"kind":"hello","id":"","session":5})"),
             R"({"kind":"hello","id":"","x":)" + deep + "}", std::string(backend::maxFrameBytes + 1, ' '),
         }) {
        EXPECT_FALSE(backend::decodeFrame(text)) << text.substr(0, 80);
    }
}

TEST(Envelope, KnowsLoopbackAddresses) {
    EXPECT_TRUE(backend::isLoopbackAddress("127.0.0.1"));
    EXPECT_TRUE(backend::isLoopbackAddress("127.9.9.9"));
    EXPECT_TRUE(backend::isLoopbackAddress("::1"));
    EXPECT_FALSE(backend::isLoopbackAddress("10.0.0.1"));
    // The check takes numeric addresses; a host name is not resolved.
    EXPECT_FALSE(backend::isLoopbackAddress("localhost"));
    EXPECT_FALSE(backend::isLoopbackAddress("::"));
}

}  // namespace
