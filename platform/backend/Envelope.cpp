/*
 * Builds the text of each online frame and turns received text back into a checked Frame. Most
 * encoders fill a small JSON object and dump it, but answers and pushes are joined as text so that
 * a ready body is not parsed again. Decoding goes from cheap to specific: size, nesting, the
 * fields common to all frames, then those of the one kind. Nothing is remembered between calls, so
 * sessions and push numbering are up to the caller.
 */
#include "backend/Envelope.h"

#include <arpa/inet.h>

#include <array>
#include <cstring>
#include <cstdint>
#include <limits>

#include "backend/Document.h"
#include "backend/RequestCodec.h"
#include "log/Log.h"

namespace backend {
namespace {

// pushKindFromName searches this list, so a PushKind left out of it can still be encoded but is
// refused on arrival.
constexpr std::array pushKinds = {
    PushKind::ScriptMessage,    PushKind::ChallengeStarted, PushKind::ChallengeTurnTaken, PushKind::ChallengeWon,
    PushKind::ChallengeLost,    PushKind::ChallengeDrawn,   PushKind::ChallengeIssued,    PushKind::MatchFound,
    PushKind::MatchNotFound,    PushKind::AchievementEarned,
};

struct KindName {
    FrameKind kind;
    std::string_view name;
};
// Read in both directions: by kind when encoding, by name when decoding. A kind without an entry
// would go out as "error".
constexpr std::array frameKinds = {
    KindName{FrameKind::Hello, "hello"},     KindName{FrameKind::Request, "request"},
    KindName{FrameKind::Ack, "ack"},         KindName{FrameKind::Welcome, "welcome"},
    KindName{FrameKind::Answer, "answer"},   KindName{FrameKind::Push, "push"},
    KindName{FrameKind::Error, "error"},
};

std::string_view frameKindName(FrameKind kind) {
    for (const auto& entry : frameKinds) {
        if (entry.kind == kind) return entry.name;
    }
    return "error";
}

// The id is written even when empty, because decodeFrame refuses a frame without one.
nlohmann::json envelope(FrameKind kind, const RequestId& id) {
    return {{"kind", frameKindName(kind)}, {"id", id}};
}

std::string dump(const nlohmann::json& value) {
    // Invalid UTF-8 in a text never stops a frame: it is replaced.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Frame> refuse(const char* why) {
    logging::warn(std::string("online: a frame was refused: ") + why);
    return std::nullopt;
}

// Absent and null both succeed and leave `out` alone; an empty string counts as present. False
// means another type.
bool optionalString(const nlohmann::json& object, const char* key, std::optional<std::string>& out) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// An absent key succeeds and leaves `out` as it was, so callers that need the number must test for
// the key themselves. Unlike in optionalString, null is refused.
bool optionalSequence(const nlohmann::json& object, const char* key, std::int64_t& out) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    // Values above the signed maximum must be stopped before the conversion: 9223372036854775808
    // would otherwise turn negative. Numbers that are negative in the text pass here and fail the
    // last test.
    if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) return false;
    out = it->get<std::int64_t>();
    return out >= 0;
}

}  // namespace

std::optional<PushKind> pushKindFromName(std::string_view name) {
    for (const auto kind : pushKinds) {
        if (pushKindName(kind) == name) return kind;
    }
    return std::nullopt;
}

// Reads literal addresses and resolves no names, so "localhost" gives false, as does "[::1]" with
// its brackets.
bool isLoopbackAddress(const std::string& host) {
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
    return false;
}

std::string encodeHello(const std::optional<std::string>& session, std::int64_t lastPush) {
    auto frame = envelope(FrameKind::Hello, "");
    if (session) frame["session"] = *session;
    frame["lastPush"] = lastPush;
    return dump(frame);
}

// The id travels twice, in the envelope and inside the request; decodeFrame refuses the frame when
// they differ.
std::string encodeRequest(const Request& request) {
    auto frame = envelope(FrameKind::Request, request.id);
    frame["request"] = requestToJson(request);
    return dump(frame);
}

std::string encodeAck(std::int64_t sequence) {
    auto frame = envelope(FrameKind::Ack, "");
    frame["seq"] = sequence;
    return dump(frame);
}

std::string encodeWelcome(const std::optional<std::string>& player, const std::optional<std::string>& session,
                          bool resumed) {
    auto frame = envelope(FrameKind::Welcome, "");
    if (player) frame["player"] = *player;
    if (session) frame["session"] = *session;
    frame["resumed"] = resumed;
    return dump(frame);
}

// `body` must be one complete JSON value, since it is not checked here: an empty one gives
// "body":} and the whole frame is refused on arrival. The id and session are dumped as JSON
// strings to get their quotes and escapes. Id "a1" with body {} and no session gives
// {"kind":"answer","id":"a1","body":{}}.
std::string encodeAnswer(const RequestId& id, std::string_view body, const std::optional<std::string>& session,
                         std::int64_t lastPush) {
    std::string text = R"({"kind":"answer","id":)" + dump(nlohmann::json(id));
    if (session) text += R"(,"session":)" + dump(nlohmann::json(*session)) + R"(,"lastPush":)" + std::to_string(lastPush);
    text += R"(,"body":)";
    text += body;
    text += '}';
    return text;
}

// `sequence` must be at least 1, as decodeFrame refuses 0 and negative numbers. The kind's name is
// put between quotes unescaped, so it must contain nothing that needs escaping.
std::string encodePush(std::int64_t sequence, PushKind kind, std::string_view body) {
    std::string text = R"({"kind":"push","id":"","seq":)" + std::to_string(sequence) + R"(,"push":")";
    text += pushKindName(kind);
    text += R"(","body":)";
    text += body;
    text += '}';
    return text;
}

std::string encodeError(const RequestId& id, std::string_view code) {
    auto frame = envelope(FrameKind::Error, id);
    frame["error"] = code;
    return dump(frame);
}

std::optional<Frame> decodeFrame(std::string_view text) {
    // Checked before parsing, so an oversized text costs no parse. Exactly 262144 bytes still
    // pass.
    if (text.size() > maxFrameBytes) return refuse("too large");
    std::size_t depth = 0;
    bool tooDeep = false;
    // Counts the containers open at the moment, not their total: [[],[]] peaks at 2. Once the
    // limit is passed `tooDeep` stays set, and each false returned makes the parser discard the
    // value instead of adding it to the tree.
    const auto limitDepth = [&](int, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if (event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) {
            if (++depth > Document::maxDepth) tooDeep = true;
        } else if (event == nlohmann::json::parse_event_t::object_end ||
                   event == nlohmann::json::parse_event_t::array_end) {
            --depth;
        }
        return !tooDeep;
    };
    // The final false turns a syntax error into a discarded value instead of an exception.
    nlohmann::json value = nlohmann::json::parse(text, limitDepth, false);
    // Comes before the shape test because the callback has by then discarded the outermost value
    // too, and the log would give the wrong reason.
    if (tooDeep) return refuse("nested too deep");
    if (value.is_discarded() || !value.is_object()) return refuse("not a JSON object");
    const auto kindIt = value.find("kind");
    const auto idIt = value.find("id");
    if (kindIt == value.end() || !kindIt->is_string()) return refuse("no kind");
    if (idIt == value.end() || !idIt->is_string()) return refuse("no id");
    Frame frame;
    // A separate flag is needed because a new Frame already has the kind Error, so `kind` alone
    // cannot show that no name matched.
    bool known = false;
    for (const auto& entry : frameKinds) {
        if (entry.name == kindIt->get_ref<const std::string&>()) {
            frame.kind = entry.kind;
            known = true;
        }
    }
    if (!known) return refuse("unknown kind");
    frame.id = idIt->get<std::string>();
    switch (frame.kind) {
    case FrameKind::Hello:
        if (!optionalString(value, "session", frame.session) || !optionalSequence(value, "lastPush", frame.sequence)) {
            return refuse("malformed hello");
        }
        break;
    case FrameKind::Request: {
        const auto it = value.find("request");
        if (it == value.end()) return refuse("request without its request");
        frame.request = requestFromJson(*it);
        // An empty id is refused because the answer repeats it, and an answer with an empty id is
        // refused as well.
        if (!frame.request || frame.request->id != frame.id || frame.id.empty()) return refuse("malformed request");
        break;
    }
    case FrameKind::Ack:
        // The key is tested first since optionalSequence accepts its absence. Here 0 is allowed,
        // unlike for a push.
        if (!value.contains("seq") || !optionalSequence(value, "seq", frame.sequence)) return refuse("malformed ack");
        break;
    case FrameKind::Welcome: {
        const auto resumed = value.find("resumed");
        if (!optionalString(value, "player", frame.player) || !optionalString(value, "session", frame.session) ||
            (resumed != value.end() && !resumed->is_boolean())) {
            return refuse("malformed welcome");
        }
        // A welcome that does not mention it counts as not resumed.
        frame.resumed = resumed != value.end() && resumed->get<bool>();
        break;
    }
    case FrameKind::Answer: {
        const auto body = value.find("body");
        if (body == value.end() || !optionalString(value, "session", frame.session) ||
            !optionalSequence(value, "lastPush", frame.sequence) || frame.id.empty()) {
            return refuse("malformed answer");
        }
        // The body may be of any JSON type, null included. Moving it out leaves `value` changed,
        // so the other fields are read before this.
        frame.body = std::move(*body);
        break;
    }
    case FrameKind::Push: {
        const auto body = value.find("body");
        const auto kind = value.find("push");
        // Push numbers start at 1, so 0 is refused along with a missing number.
        if (body == value.end() || kind == value.end() || !kind->is_string() || !value.contains("seq") ||
            !optionalSequence(value, "seq", frame.sequence) || frame.sequence == 0) {
            return refuse("malformed push");
        }
        frame.push = pushKindFromName(kind->get_ref<const std::string&>());
        // An unknown push name refuses the whole frame, so a decoded push has its kind set.
        if (!frame.push) return refuse("unknown push kind");
        frame.body = std::move(*body);
        break;
    }
    case FrameKind::Error: {
        const auto error = value.find("error");
        // An empty id is accepted here, so an error need not belong to a request.
        if (error == value.end() || !error->is_string()) return refuse("malformed error");
        frame.error = error->get<std::string>();
        break;
    }
    }
    return frame;
}

}  // namespace backend
