#pragma once
// The online wire format: one JSON object per WebSocket text frame, with a "kind" and an "id".
//
//   client -> server   {"kind":"hello","id":"","session":TOKEN,"lastPush":N}   first frame of a connection
//                      {"kind":"request","id":ID,"request":{...}}              see requestToJson
//                      {"kind":"ack","id":"","seq":N}                          pushes up to N arrived
//   server -> client   {"kind":"welcome","id":"","player":P,"session":TOKEN,"resumed":B}
//                      {"kind":"answer","id":ID,"body":{...},"session":TOKEN,"lastPush":N}
//                                                                              a new session on sign-in,
//                                                                              "" when it ended
//                      {"kind":"push","id":"","seq":N,"push":"ScriptMessage","body":{...}}
//                      {"kind":"error","id":ID,"error":CODE}                   then the server closes
//
// "session", "player" and "lastPush" are optional. Push sequence numbers count from 1 for each player
// and go on across sessions and restarts: a new session's answer names the last number given before
// it, and a client that resumes with the last one it saw gets the later ones again and drops repeats.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "backend/PushMessage.h"
#include "backend/Request.h"

namespace backend {

enum class FrameKind { Hello, Request, Ack, Welcome, Answer, Push, Error };

struct Frame {
    FrameKind kind = FrameKind::Error;
    RequestId id;
    std::optional<Request> request;        // request
    std::optional<std::string> session;    // hello, welcome, answer
    std::optional<std::string> player;     // welcome
    bool resumed = false;                  // welcome
    std::int64_t sequence = 0;             // push, ack; hello (the last push seen), answer (the last before its session)
    std::optional<PushKind> push;          // push
    nlohmann::json body;                   // answer, push
    std::string error;                     // error
};

// Frames larger than this are refused by both sides.
inline constexpr std::size_t maxFrameBytes = 256 * 1024;

std::string encodeHello(const std::optional<std::string>& session, std::int64_t lastPush);
std::string encodeRequest(const Request& request);
std::string encodeAck(std::int64_t sequence);
std::string encodeWelcome(const std::optional<std::string>& player, const std::optional<std::string>& session,
                          bool resumed);
// `body` is the JSON text of the answer or push body, spliced in as it is.
// `lastPush` goes with a session only.
std::string encodeAnswer(const RequestId& id, std::string_view body, const std::optional<std::string>& session,
                         std::int64_t lastPush = 0);
std::string encodePush(std::int64_t sequence, PushKind kind, std::string_view body);
std::string encodeError(const RequestId& id, std::string_view code);

// The frame of `text`; none (logged, without the text) when it is not valid JSON, nests too deep, lacks
// a field its kind needs or has one of the wrong type. Never throws.
std::optional<Frame> decodeFrame(std::string_view text);

std::optional<PushKind> pushKindFromName(std::string_view name);

// Whether `host` is a loopback address (127.0.0.0/8 or ::1): the only one plain frames may travel to.
bool isLoopbackAddress(const std::string& host);

}  // namespace backend
