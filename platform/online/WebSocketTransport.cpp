/*
 * Carries backend requests to a server over a WebSocket and brings answers, pushes and link
 * changes back to one sink, reconnecting with growing delays when the link fails. One I/O thread
 * runs the connection steps; callers post work to it and share the link state, the in-flight set
 * and the sink with it under mutexes. An attempt resolves, connects, secures and upgrades, then
 * sends a hello with the session token and last push number; requests flow once the welcome
 * arrives. Attempts are numbered, so a callback from an older one is ignored.
 */
#include "online/WebSocketTransport.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>
#include <unordered_set>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "backend/Document.h"
#include "backend/Envelope.h"
#include "device/SecretBox.h"
#include "engine/FileWriter.h"
#include "engine/SafeFile.h"
#include "log/Log.h"

namespace online {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

struct Address {
    bool tls = true;
    std::string host;
    std::string port;
};

Address parseUrl(const std::string& url) {
    Address address;
    std::string rest;
    if (url.rfind("wss://", 0) == 0) {
        rest = url.substr(6);
    } else if (url.rfind("ws://", 0) == 0) {
        address.tls = false;
        rest = url.substr(5);
    } else {
        throw std::invalid_argument("the server address must start with wss://");
    }
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    std::size_t colon = rest.rfind(':');
    if (!rest.empty() && rest.front() == '[') {  // [::1]:PORT
        const auto close = rest.find(']');
        // The closing bracket must sit right before the last colon: in "[::1]:9000" they are at 4
        // and 5. "[::1]" without a port gives 4 and 3 and is refused, rather than read as port
        // "1]".
        if (close == std::string::npos || close + 1 != colon) throw std::invalid_argument("malformed server address");
        address.host = rest.substr(1, close - 1);
    } else {
        if (colon == std::string::npos) throw std::invalid_argument("the server address needs a port");
        address.host = rest.substr(0, colon);
    }
    address.port = rest.substr(colon + 1);
    const bool digits = !address.port.empty() && address.port.size() <= 5 &&
                        std::all_of(address.port.begin(), address.port.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The digit check must come before std::stoi, which throws on text that is no number; five
    // digits, at most 99999, cannot overflow an int.
    if (address.host.empty() || !digits || std::stoi(address.port) == 0 || std::stoi(address.port) > 65535) {
        throw std::invalid_argument("malformed server address");
    }
    if (!address.tls && !backend::isLoopbackAddress(address.host)) {
        throw std::invalid_argument("plain ws:// reaches only a loopback address; use wss://");
    }
    return address;
}

// The tag a session file starts with; the sealed token follows.
constexpr std::string_view sessionTag = "SWSESS1\n";

// A token as the server issues them: hex, of a bounded length.
bool plausibleToken(const std::string& token) {
    return !token.empty() && token.size() <= 128 &&
           std::all_of(token.begin(), token.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// What the transport needs of one attempt's connection, whatever its stream.
class Link {
public:
    virtual ~Link() = default;
    virtual void write(std::string frame) = 0;
    // Only cuts the connection; the owner learns of the end later, when a pending operation fails
    // and leads to dropped().
    virtual void close() = 0;
};

}  // namespace

// The fields fall into three groups: those of the I/O thread, touched in handlers that run on io_;
// those guarded by mutex_ or sinkMutex_; and the pacing start, which belongs to the main thread. A
// method called from outside must post to io_ before it touches the first group.
class WebSocketTransport::Impl {
public:
    Impl(Settings settings, Address address)
        : settings_(std::move(settings)), address_(std::move(address)), retry_(io_),
          random_(std::random_device{}()) {
        if (address_.tls) {
            // TLS links are built on this one context, and its presence is what makes connect()
            // choose TLS.
            tls_.emplace(asio::ssl::context::tls_client);
            // TLS 1.2 and later stay allowed.
            tls_->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                              asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                              asio::ssl::context::no_tlsv1_1);
            boost::system::error_code ec;
            // An empty caFile means the system's own authorities; a named file takes their place
            // and is not added to them.
            if (settings_.caFile.empty()) {
                tls_->set_default_verify_paths(ec);
            } else {
                tls_->load_verify_file(settings_.caFile.string(), ec);
            }
            if (ec) throw std::invalid_argument("the certificate authority cannot be read: " + ec.message());
            tls_->set_verify_mode(asio::ssl::verify_peer);
        }
        // With keepsSession the first attempt waits for keepSession(), so that its hello can
        // already carry a token read from disk.
        if (!settings_.keepsSession) asio::post(io_, [this] { connect(); });
        thread_ = std::thread([this] { io_.run(); });
    }

    ~Impl() {
        asio::post(io_, [this] {
            retry_.cancel();
            if (link_) link_->close();
            link_.reset();
        });
        work_.reset();
        io_.stop();
        // The join comes before any member is destroyed, because handlers on that thread reach
        // them through a raw `this`.
        if (thread_.joinable()) thread_.join();
    }

    // Waits for a delivery in progress, since deliver() holds the same mutex during the call; once
    // attach(nullptr) returns, the old sink is no longer called. For the same reason a sink must
    // not call attach() from within a delivery.
    void attach(backend::TransportSink* sink) {
        const std::lock_guard lock(sinkMutex_);
        sink_ = sink;
    }

    // Throws while the link is down, so no request is queued during an outage. The id counts as in
    // flight before the frame is posted, which lets a following pace() wait for it. The frame is
    // tied to the attempt that is up now: if that is 3 and the current one is 4 when the handler
    // runs, the frame is discarded.
    void send(const backend::Request& request) {
        std::uint64_t generation = 0;
        {
            const std::lock_guard lock(mutex_);
            if (state_ == State::Down) throw std::runtime_error("the server is unreachable");
            generation = state_ == State::Up ? upGeneration_ : 0;
            inFlight_.insert(request.id);
        }
        // The capture encodes on the caller's thread, so the request need not outlive this call.
        asio::post(io_, [this, generation, frame = backend::encodeRequest(request)]() mutable {
            if (generation == 0) {
                if (!everUp_) waiting_.push_back(std::move(frame));  // before the first link: it goes with it
            } else if (generation == generation_ && link_) {
                link_->write(std::move(frame));
            }
            // Otherwise the link it was meant for dropped: the client, told so, sends it again or answers it.
        });
    }

    // Posted because the token and its file belong to the I/O thread. A token already held wins
    // over the one in the file. Without a key sessionFile_ is not set, and an empty path is what
    // keeps writeSession() and forgetSession() off the disk.
    void keepSession(const std::filesystem::path& file, const std::optional<device::SecretKey>& key) {
        asio::post(io_, [this, file, key] {
            if (key) {
                sessionFile_ = file;
                key_ = key;
                if (!token_) token_ = readSession();
            } else {
                logging::warn("online: no device key: the session is not kept for the next run");
            }
            // Attempts count from 1, so 0 means none has begun; a later call does not start a
            // second one beside it.
            if (generation_ == 0) connect();
        });
    }

    // Holds the game back in two steps: it waits until no request is in flight or the link is
    // down, for three seconds at most, then sleeps off any lead over real time. The first call
    // fixes the zero point of both clocks.
    void pace(double gameSeconds) {
        {
            std::unique_lock lock(mutex_);
            settled_.wait_for(lock, maxAnswerWait, [&] { return inFlight_.empty() || state_ == State::Down; });
        }
        const auto now = std::chrono::steady_clock::now();
        if (!paceStart_) paceStart_.emplace(now, gameSeconds);
        const double real = std::chrono::duration<double>(now - paceStart_->first).count();
        // With clockRate 2, a call 10 game seconds after the first is due 5 real seconds after it;
        // if 4.6 have passed, ahead is 0.4 and the thread sleeps that long.
        const double ahead = (gameSeconds - paceStart_->second) / settings_.clockRate - real;
        // One call sleeps a second at most, so a large jump in game time is worked off over
        // several calls. A game that lags gives a negative value and no sleep.
        if (ahead > paceSlack) std::this_thread::sleep_for(std::chrono::duration<double>(std::min(ahead, 1.0)));
    }

    bool connected() const {
        const std::lock_guard lock(mutex_);
        return state_ == State::Up;
    }

    int connections() const {
        const std::lock_guard lock(mutex_);
        return connections_;
    }

    int pushGaps() const { return gaps_.load(); }

    // The retry follows by itself: the closed socket fails the pending read, which leads to
    // dropped() and scheduleRetry().
    void dropLink() {
        asio::post(io_, [this] {
            if (link_) link_->close();
        });
    }

    // Called by the links, on the I/O thread.
    const Settings& settings() const { return settings_; }
    const Address& address() const { return address_; }

    // The hello has to be the first frame on a link. Until the welcome, requests stay in waiting_
    // or are refused, so nothing is queued ahead of it.
    void opened(std::uint64_t generation) {
        if (generation != generation_ || !link_) return;
        link_->write(backend::encodeHello(token_, lastPush_));
    }

    void received(std::uint64_t generation, const std::string& text) {
        if (generation != generation_ || !link_) return;
        auto frame = backend::decodeFrame(text);
        if (!frame) {
            logging::warn("online: the server sent a frame that cannot be read; reconnecting");
            // The link stays current until its pending read fails; dropped() then clears it and
            // schedules the next attempt.
            link_->close();
            return;
        }
        switch (frame->kind) {
        case backend::FrameKind::Welcome: welcomed(*frame); break;
        case backend::FrameKind::Answer:
            // An absent session field leaves the token alone, an empty one ends the session and a
            // filled one replaces it.
            if (frame->session && frame->session->empty()) {
                forgetSession();  // signed out
            } else if (frame->session) {
                token_ = frame->session;
                lastPush_ = frame->sequence;  // the new session's pushes come after its player's earlier ones
                writeSession();
            }
            // Settled before the delivery, so a pace() waiting for this answer does not also wait
            // for the sink's work.
            settle(frame->id);
            deliver([&](backend::TransportSink& sink) { sink.deliverAnswer(frame->id, backend::Document(frame->body)); });
            break;
        case backend::FrameKind::Push:
            if (frame->sequence <= lastPush_) break;  // a replay of one already delivered
            if (frame->sequence != lastPush_ + 1) {
                logging::warn("online: pushes " + std::to_string(lastPush_ + 1) + " to " +
                              std::to_string(frame->sequence - 1) + " never came");
                // One gap, however many are missing: with lastPush_ at 4 and a frame numbered 7,
                // pushes 5 and 6 count once.
                gaps_.fetch_add(1);
            }
            lastPush_ = frame->sequence;
            deliver([&](backend::TransportSink& sink) {
                sink.deliverPush(backend::PushMessage(*frame->push, backend::Document(frame->body)));
            });
            // The ack follows the delivery, so the server is not told of a push before deliver()
            // has returned.
            link_->write(backend::encodeAck(frame->sequence));
            break;
        case backend::FrameKind::Error:
            logging::warn("online: the server refused a frame: " + frame->error);
            break;
        default:
            logging::warn("online: the server sent a frame of a client's kind");
            break;
        }
    }

    // Ends the current attempt: requests waiting or in flight are given up, the sink is told and a
    // retry is scheduled. The calling link survives link_.reset() because its running handler
    // still holds a shared_ptr to it.
    void dropped(std::uint64_t generation, const std::string& why) {
        if (generation != generation_) return;
        link_.reset();
        waiting_.clear();
        bool wasUp = false;
        {
            const std::lock_guard lock(mutex_);
            // Also true when the very first attempt fails, since Starting is not Down; the sink
            // then hears of it once, and further failed retries stay silent.
            wasUp = state_ != State::Down;
            state_ = State::Down;
            inFlight_.clear();  // the client answers them or sends them again
        }
        // pace() may be waiting on this; its condition also ends on Down.
        settled_.notify_all();
        if (wasUp) {
            logging::info("online: the link to the server dropped: " + why);
            deliver([](backend::TransportSink& sink) { sink.deliverLinkState(false); });
        }
        scheduleRetry();
    }

private:
    // Starting accepts requests and lasts until the first welcome or failure. After that the state
    // moves between Up and Down, and Down refuses them.
    enum class State { Starting, Up, Down };

    static constexpr std::chrono::seconds maxAnswerWait{3};
    static constexpr double paceSlack = 0.05;  // seconds of game time ahead of the server's clock

    void settle(const backend::RequestId& id) {
        {
            const std::lock_guard lock(mutex_);
            inFlight_.erase(id);
        }
        settled_.notify_all();
    }

    // Holds sinkMutex_ and not mutex_ during the call, so a sink may call send() from within a
    // delivery.
    template <class Fn>
    void deliver(Fn&& fn) {
        const std::lock_guard lock(sinkMutex_);
        if (sink_ != nullptr) fn(*sink_);
    }

    void connect();

    void welcomed(const backend::Frame& frame) {
        // Without this reset, a new session's push 1 would look like a replay and be skipped.
        if (!frame.resumed) lastPush_ = 0;  // a new session numbers its pushes afresh
        // A token answered without a player was not accepted. Forgetting it removes its file too,
        // so the next run does not offer it again.
        if (token_ && !frame.player) {
            logging::info("online: the server no longer knows this session");
            forgetSession();
        }
        // Reset at the welcome and not at the TCP connect, so a server that accepts connections
        // but drops them early still meets growing delays.
        attempt_ = 0;
        {
            const std::lock_guard lock(mutex_);
            state_ = State::Up;
            upGeneration_ = generation_;
            ++connections_;
        }
        everUp_ = true;
        // Frames from before the first welcome go out in the order they were sent. A send() that
        // sees Up posts its frame, which runs after this handler and so behind them.
        for (auto& waiting : waiting_) link_->write(std::move(waiting));
        waiting_.clear();
        deliver([](backend::TransportSink& sink) { sink.deliverLinkState(true); });
    }

    // The kept session, if its file holds one; a damaged file is set aside (logged) and one that
    // cannot be read is left as it is and never replaced.
    std::optional<std::string> readSession() {
        auto read = engine::readSmallFile(sessionFile_, 4096);
        if (read.status == engine::ReadStatus::Missing) return std::nullopt;
        if (read.status == engine::ReadStatus::Unreadable) {
            logging::error("online: the session file cannot be read (" + read.error + "); it is left as it is");
            // The cleared path makes writeSession() and forgetSession() skip the disk, so the file
            // outlives even a new sign-in.
            sessionFile_.clear();
            return std::nullopt;
        }
        const std::string_view bytes = read.bytes;
        std::optional<std::string> token;
        // A file shorter than the tag gives a shorter piece and compares unequal, so the second
        // substr runs only when the whole tag is there.
        if (bytes.substr(0, sessionTag.size()) == sessionTag) token = device::unseal(*key_, bytes.substr(sessionTag.size()));
        if (!token || !plausibleToken(*token)) {
            const bool setAside = engine::setAsideDamaged(sessionFile_);
            logging::error(std::string("online: the session file is damaged or sealed with another key") +
                           (setAside ? "; set aside" : "; it could not be set aside") + "; signing in again");
            return std::nullopt;
        }
        return token;
    }

    // A path is stored only together with its key, so a nonempty sessionFile_ means *key_ can be
    // used.
    void writeSession() {
        if (sessionFile_.empty() || !token_) return;
        engine::FileWriter::shared().write(sessionFile_, std::string(sessionTag) + device::seal(*key_, *token_),
                                           [](const std::filesystem::path&, const std::string& error) {
                                               logging::error("online: the session is not kept: " + error);
                                           });
    }

    // The token goes even when no file is kept, so the next hello is sent without it.
    void forgetSession() {
        token_.reset();
        if (sessionFile_.empty()) return;
        engine::FileWriter::shared().remove(sessionFile_, [](const std::filesystem::path&, const std::string& error) {
            logging::error("online: the ended session's file stays: " + error);
        });
    }

    // Doubles the delay with each failure since the last welcome, up to maxRetry, then takes a
    // random half to whole of it so that clients cut off together do not return together. With
    // firstRetry 500 ms, attempt_ 3 gives 4000 ms and a wait of 2000 to 4000 ms. The exponent
    // stops at 20 to keep the power bounded.
    void scheduleRetry() {
        const auto cap = std::chrono::duration<double, std::milli>(settings_.maxRetry);
        auto delay = std::chrono::duration<double, std::milli>(settings_.firstRetry) * std::pow(2.0, std::min(attempt_, 20));
        if (delay > cap) delay = cap;
        std::uniform_real_distribution<double> jitter(0.5, 1.0);
        delay *= jitter(random_);
        ++attempt_;
        retry_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(delay));
        // A cancelled timer also runs this handler, with an error, and must not connect.
        retry_.async_wait([this](boost::system::error_code ec) {
            if (!ec) connect();
        });
    }

    Settings settings_;
    Address address_;
    asio::io_context io_;
    // Keeps io_.run() from returning while nothing is pending, as before keepSession() starts the
    // first attempt.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_{asio::make_work_guard(io_)};
    std::optional<asio::ssl::context> tls_;
    asio::steady_timer retry_;
    std::mt19937 random_;

    // I/O thread only.
    std::shared_ptr<Link> link_;
    std::uint64_t generation_ = 0;  // of the current attempt
    // Encoded requests sent before the first welcome; a drop clears them.
    std::vector<std::string> waiting_;
    bool everUp_ = false;
    std::optional<std::string> token_;  // the session, as the server issued it
    std::filesystem::path sessionFile_;  // where it is kept; empty: not kept
    std::optional<device::SecretKey> key_;
    std::int64_t lastPush_ = 0;
    // Retries scheduled since the last welcome; sets the next delay.
    int attempt_ = 0;

    // Main thread only: when pacing began, in real and game time.
    std::optional<std::pair<std::chrono::steady_clock::time_point, double>> paceStart_;

    // Raised on the I/O thread and read from others without mutex_.
    std::atomic<int> gaps_{0};

    // Guards inFlight_, state_, upGeneration_ and connections_; settled_ waits on it.
    mutable std::mutex mutex_;
    std::condition_variable settled_;
    std::unordered_set<backend::RequestId> inFlight_;  // sent, not answered
    State state_ = State::Starting;
    // The attempt last welcomed. send() stamps frames with this copy because generation_ itself
    // belongs to the I/O thread.
    std::uint64_t upGeneration_ = 0;
    int connections_ = 0;

    std::mutex sinkMutex_;
    backend::TransportSink* sink_ = nullptr;

    std::thread thread_;  // last: it starts once the rest is ready
};

namespace {

// One attempt's connection: resolve, connect, TLS, WebSocket handshake, then frames until it fails.
template <class Stream>
class StreamLink : public Link, public std::enable_shared_from_this<StreamLink<Stream>> {
public:
    // The layers are passed to the stream's constructor: an executor alone for plain TCP, an
    // executor and the TLS context for TLS.
    template <class... Layers>
    StreamLink(WebSocketTransport::Impl& owner, std::uint64_t generation, asio::io_context& io, Layers&&... layers)
        : owner_(owner), generation_(generation), resolver_(io), ws_(std::forward<Layers>(layers)...) {}

    // Kept apart from the constructor because shared_from_this() needs a shared_ptr that already
    // owns the link. The handlers capture self, which keeps the link alive until its last
    // operation completes.
    void start() {
        const auto& address = owner_.address();
        resolver_.async_resolve(address.host, address.port,
                                [self = this->shared_from_this()](beast::error_code ec, tcp::resolver::results_type results) {
                                    if (ec) return self->fail(ec);
                                    self->connectTo(results);
                                });
    }

    void write(std::string frame) override {
        queue_.push_back(std::move(frame));
        // A WebSocket stream allows one write at a time, so a frame that arrives during a write,
        // or before the handshake is done, just waits in the queue.
        if (open_ && !writing_) writeNext();
    }

    void close() override {
        if (ended_) return;
        beast::error_code ec;
        // Pending socket operations complete with an error, and their handlers call fail(). The
        // error code here is ignored, as the socket may not be connected yet.
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ec);
        beast::get_lowest_layer(ws_).close();
    }

private:
    void connectTo(const tcp::resolver::results_type& results) {
        // This deadline also runs on through the TLS handshake; upgrade() lifts it.
        beast::get_lowest_layer(ws_).expires_after(owner_.settings().connectTimeout);
        beast::get_lowest_layer(ws_).async_connect(
            results, [self = this->shared_from_this()](beast::error_code ec, const tcp::endpoint&) {
                if (ec) return self->fail(ec);
                // Sends small frames without delay; a failure to set this is ignored, as the link
                // works without it.
                beast::get_lowest_layer(self->ws_).socket().set_option(tcp::no_delay(true), ec);
                self->secure();
            });
    }

    void secure() {
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            const std::string& host = owner_.address().host;
            // Names the host in the TLS greeting, so a server with several certificates can pick
            // the right one. It must be set before the handshake.
            if (!SSL_set_tlsext_host_name(ws_.next_layer().native_handle(), host.c_str())) {
                return fail(beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
            }
            // verify_peer alone accepts a valid certificate for any host; this callback also
            // requires it to match the one dialled.
            ws_.next_layer().set_verify_callback(asio::ssl::host_name_verification(host));
            ws_.next_layer().async_handshake(asio::ssl::stream_base::client,
                                             [self = this->shared_from_this()](beast::error_code ec) {
                                                 if (ec) return self->fail(ec);
                                                 self->upgrade();
                                             });
        } else {
            upgrade();
        }
    }

    void upgrade() {
        // The WebSocket layer has its own timeouts, set below; the TCP deadline left running would
        // cut a healthy link.
        beast::get_lowest_layer(ws_).expires_never();
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = owner_.settings().connectTimeout;
        timeout.idle_timeout = owner_.settings().idleTimeout;
        // Pings a quiet server before the idle timeout ends, so only a peer that no longer
        // responds is dropped.
        timeout.keep_alive_pings = true;
        ws_.set_option(timeout);
        // A larger message fails the read, which ends the link.
        ws_.read_message_max(backend::maxFrameBytes);
        const auto& address = owner_.address();
        ws_.async_handshake(address.host + ":" + address.port, "/", [self = this->shared_from_this()](beast::error_code ec) {
            if (ec) return self->fail(ec);
            self->ws_.text(true);
            // Must be set before opened(), whose hello would otherwise only be queued.
            self->open_ = true;
            self->owner_.opened(self->generation_);
            if (!self->queue_.empty() && !self->writing_) self->writeNext();
            self->read();
        });
    }

    void read() {
        ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->fail(ec);
            const std::string text = beast::buffers_to_string(self->buffer_.data());
            // Empties the buffer for the next message, which async_read would otherwise append to
            // this one.
            self->buffer_.consume(self->buffer_.size());
            self->owner_.received(self->generation_, text);
            if (!self->ended_) self->read();
        });
    }

    // Sends the front frame and goes on until the queue is empty. The frame leaves the queue only
    // on completion because the write reads its memory; adding to the back of a deque does not
    // move it.
    void writeNext() {
        writing_ = true;
        ws_.async_write(asio::buffer(queue_.front()), [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
            self->writing_ = false;
            if (ec) return self->fail(ec);
            self->queue_.pop_front();
            if (!self->queue_.empty()) self->writeNext();
        });
    }

    // A read and a write can both fail on one broken link; ended_ lets only the first report it,
    // so one drop schedules one retry.
    void fail(beast::error_code ec) {
        if (ended_) return;
        ended_ = true;
        close();
        owner_.dropped(generation_, ec.message());
    }

    WebSocketTransport::Impl& owner_;
    std::uint64_t generation_;
    tcp::resolver resolver_;
    Stream ws_;
    beast::flat_buffer buffer_;
    std::deque<std::string> queue_;
    bool open_ = false;
    bool writing_ = false;
    bool ended_ = false;
};

}  // namespace

// Starts a new attempt under the next number, which makes late callbacks of earlier links stale.
// It is defined down here because it needs the complete StreamLink.
void WebSocketTransport::Impl::connect() {
    ++generation_;
    if (tls_) {
        auto link = std::make_shared<StreamLink<TlsStream>>(*this, generation_, io_, io_.get_executor(), *tls_);
        link_ = link;
        link->start();
    } else {
        auto link = std::make_shared<StreamLink<PlainStream>>(*this, generation_, io_, io_.get_executor());
        link_ = link;
        link->start();
    }
}

WebSocketTransport::WebSocketTransport(Settings settings) {
    // Parsed first, because the next line moves settings away.
    Address address = parseUrl(settings.url);
    impl_ = std::make_unique<Impl>(std::move(settings), std::move(address));
}

// Defaulted here, where Impl is complete, as destroying it through the unique_ptr requires.
WebSocketTransport::~WebSocketTransport() = default;

void WebSocketTransport::attach(backend::TransportSink* sink) { impl_->attach(sink); }
void WebSocketTransport::send(const backend::Request& request) { impl_->send(request); }
void WebSocketTransport::pace(double gameSeconds) { impl_->pace(gameSeconds); }
void WebSocketTransport::keepSession(const std::filesystem::path& file, const std::optional<device::SecretKey>& key) {
    impl_->keepSession(file, key);
}
bool WebSocketTransport::connected() const { return impl_->connected(); }
int WebSocketTransport::connections() const { return impl_->connections(); }
int WebSocketTransport::pushGaps() const { return impl_->pushGaps(); }
void WebSocketTransport::dropLink() { impl_->dropLink(); }

}  // namespace online
