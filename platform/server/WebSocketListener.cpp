/*
 * Accepts TCP connections, plain or TLS, and turns their WebSocket frames into calls on the
 * backend loop. Each connection works on its own strand: after the handshakes, read() and take()
 * alternate with one read pending at a time. Frames from the backend's thread enter through
 * sendFrame(), move to that strand and wait in a queue that write() empties one by one. A client
 * has to say hello first; from then on the loop knows the connection by its key until closed() is
 * called for it.
 */
#include "server/WebSocketListener.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "backend/Envelope.h"
#include "log/Log.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// Keys are not reused within a run, so work still queued in the loop for an ended connection
// cannot land on a newer one.
std::atomic<BackendLoop::ConnectionKey> nextKey{1};

// One client's connection, on a strand of its own. Reads frames one after the other and writes its
// queue in order; it lives while an operation of it is pending.
template <class Stream>
class Connection : public PeerLink, public std::enable_shared_from_this<Connection<Stream>> {
public:
    // The layers are passed on to the nested streams: the socket, and for TLS the context too.
    // Settings and loop are kept as references and must outlive the connection.
    template <class... Layers>
    Connection(const ServerSettings& settings, BackendLoop& loop, Layers&&... layers)
        : settings_(settings), loop_(loop), ws_(std::forward<Layers>(layers)...), key_(nextKey++) {}

    void start() {
        // The TCP stream's own timer limits the TLS handshake; acceptWebSocket() turns it off
        // again.
        beast::get_lowest_layer(ws_).expires_after(settings_.handshakeTimeout);
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            ws_.next_layer().async_handshake(asio::ssl::stream_base::server,
                                             [self = this->shared_from_this()](beast::error_code ec) {
                                                 if (ec) return self->fail("TLS handshake", ec);
                                                 self->acceptWebSocket();
                                             });
        } else {
            acceptWebSocket();
        }
    }

    // The queue and the stream belong to the strand, so a call from another thread posts its text
    // there. Posts from one thread to a strand run in order, which keeps the frames in order, and
    // the captured pointer keeps the connection alive until then.
    void sendFrame(std::string text) override {
        asio::post(ws_.get_executor(), [self = this->shared_from_this(), text = std::move(text)]() mutable {
            self->enqueue(std::move(text));
        });
    }

    void close(std::string_view reason) override {
        asio::post(ws_.get_executor(), [self = this->shared_from_this(), reason = std::string(reason)] {
            logging::info("server: closing a connection: " + reason);
            // From here enqueue() drops new frames. If a write is in flight, its handler sends the
            // rest of the queue and then closes; otherwise the close starts right away.
            self->closeWhenSent_ = true;
            if (!self->writing_) self->closeNow(websocket::close_code::normal);
        });
    }

private:
    void acceptWebSocket() {
        // The WebSocket stream brings its own timers, set below. The TCP deadline must be off, or
        // it would cut the connection once the handshake time had passed.
        beast::get_lowest_layer(ws_).expires_never();
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = settings_.handshakeTimeout;
        timeout.idle_timeout = settings_.idleTimeout;  // a ping at half of it, closed at all of it
        timeout.keep_alive_pings = true;
        ws_.set_option(timeout);
        // A longer message fails the read, which ends the connection through ended().
        ws_.read_message_max(backend::maxFrameBytes);
        ws_.async_accept([self = this->shared_from_this()](beast::error_code ec) {
            if (ec) return self->fail("WebSocket handshake", ec);
            self->ws_.text(true);
            self->read();
        });
    }

    // The next read starts after take() has handed the current frame over, so a client's requests
    // reach the loop in the order they were sent.
    void read() {
        ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->ended(ec);
            self->take();
        });
    }

    void take() {
        const std::string text = beast::buffers_to_string(buffer_.data());
        // async_read appends to the buffer, so the old frame must be gone before the next read.
        buffer_.consume(buffer_.size());
        // A binary message is not decoded and counts as malformed.
        auto frame = ws_.got_text() ? backend::decodeFrame(text) : std::nullopt;
        if (!frame) return refuse("", "MALFORMED");
        switch (frame->kind) {
        case backend::FrameKind::Hello:
            if (greeted_) return refuse("", "UNEXPECTED");
            greeted_ = true;
            // The loop gets a weak pointer, so a session does not keep a dropped connection alive.
            loop_.open(key_, this->weak_from_this(), std::move(frame->session), frame->sequence);
            break;
        case backend::FrameKind::Request:
            if (!greeted_) return refuse(frame->id, "NO_HELLO");
            loop_.request(key_, std::move(*frame->request));
            break;
        case backend::FrameKind::Ack:
            if (!greeted_) return refuse("", "NO_HELLO");
            loop_.ack(key_, frame->sequence);
            break;
        default:
            return refuse(frame->id, "UNEXPECTED");
        }
        read();
    }

    // A frame the server does not take: answered with an error, then the connection closes.
    void refuse(const backend::RequestId& id, std::string_view code) {
        logging::warn("server: a connection sent a frame it may not (" + std::string(code) + "); closing it");
        // The error must be queued before closeWhenSent_ is set, because enqueue() drops
        // everything after that. The write it starts closes the connection when the queue is
        // empty, and no further read is started.
        enqueue(backend::encodeError(id, code));
        closeWhenSent_ = true;
        if (greeted_) loop_.closed(key_);
        greeted_ = false;
    }

    void enqueue(std::string text) {
        if (closing_ || closeWhenSent_) return;
        queuedBytes_ += text.size();
        // The count includes the frame on the wire, since its size is taken off when its write
        // completes. With the default limit of 4194304, a 400-byte frame on top of 4194000 waiting
        // bytes makes 4194400 and closes; reaching the limit exactly does not. The socket is
        // closed without a closing handshake, which would have to wait behind the unread data.
        if (queuedBytes_ > settings_.maxQueuedBytes) {
            logging::warn("server: a connection reads too slowly (" + std::to_string(queuedBytes_) +
                          " bytes waiting); closing it");
            closing_ = true;
            beast::get_lowest_layer(ws_).close();
            return;
        }
        queue_.push_back(std::move(text));
        if (!writing_) write();
    }

    // Needs a queued frame and no write in flight, as the stream allows one write at a time.
    // sending_ is a member because its bytes must stay in place until the handler runs.
    void write() {
        writing_ = true;
        // The frame on the wire leaves the queue, which may grow (and move its strings) meanwhile.
        sending_ = std::move(queue_.front());
        queue_.erase(queue_.begin());
        ws_.async_write(asio::buffer(sending_), [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
            self->writing_ = false;
            if (ec) return self->ended(ec);
            self->queuedBytes_ -= self->sending_.size();
            self->sending_ = std::string();
            if (!self->queue_.empty()) return self->write();
            self->queue_.shrink_to_fit();
            if (self->closeWhenSent_) self->closeNow(websocket::close_code::normal);
        });
    }

    void closeNow(websocket::close_code code) {
        if (closing_) return;
        closing_ = true;
        // The handler does nothing but hold the connection alive until the closing handshake
        // finishes or times out.
        ws_.async_close(code, [self = this->shared_from_this()](beast::error_code) {});
    }

    // A failed read and a failed write can both arrive here for one connection; clearing greeted_
    // makes sure the loop is told once. A normal close, an aborted operation and an end of stream
    // are not logged.
    void ended(beast::error_code ec) {
        if (ec != websocket::error::closed && ec != asio::error::operation_aborted && ec != asio::error::eof) {
            logging::info("server: a connection ended: " + ec.message());
        }
        if (greeted_) loop_.closed(key_);
        greeted_ = false;
        closing_ = true;
    }

    // No hello was taken yet, so the loop has nothing to forget. As no new operation starts, the
    // last pointer to the connection goes with the handler and the socket closes.
    void fail(const char* what, beast::error_code ec) {
        logging::info(std::string("server: ") + what + " failed: " + ec.message());
    }

    const ServerSettings& settings_;
    BackendLoop& loop_;
    Stream ws_;
    BackendLoop::ConnectionKey key_;
    beast::flat_buffer buffer_;
    // Empty while idle, so an idle connection holds no memory for them (a deque would keep a block).
    std::string sending_;
    std::vector<std::string> queue_;
    std::size_t queuedBytes_ = 0;
    bool writing_ = false;
    bool greeted_ = false;
    // closeWhenSent_ lets the queue drain first; closing_ means the close has begun or the
    // connection has ended.
    bool closeWhenSent_ = false;
    bool closing_ = false;
};

}  // namespace

class WebSocketListener::Impl {
public:
    Impl(const ServerSettings& settings, BackendLoop& loop)
        : settings_(settings), loop_(loop), io_(std::max(1, settings.ioThreads)), acceptor_(io_) {
        if (!settings.certificateFile.empty()) {
            // accept() also tests tls_ to choose between the two stream types. The options below
            // rule out everything older than TLS 1.2.
            tls_.emplace(asio::ssl::context::tls_server);
            tls_->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                              asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                              asio::ssl::context::no_tlsv1_1 | asio::ssl::context::single_dh_use);
            boost::system::error_code ec;
            tls_->use_certificate_chain_file(settings.certificateFile.string(), ec);
            if (ec) throw std::runtime_error("the certificate cannot be read: " + ec.message());
            tls_->use_private_key_file(settings.keyFile.string(), asio::ssl::context::pem, ec);
            if (ec) throw std::runtime_error("the private key cannot be read: " + ec.message());
        }
        boost::system::error_code ec;
        // Parses a numeric address without resolving names, so a host name is refused here.
        const auto address = asio::ip::make_address(settings.host, ec);
        if (ec) throw std::runtime_error("not an address: " + settings.host);
        const tcp::endpoint endpoint(address, settings.port);
        acceptor_.open(endpoint.protocol(), ec);
        // Each step runs if the one before succeeded, so ec keeps the first error for the message.
        // Reusing the address lets a restarted server bind while old connections still linger in
        // the system.
        if (!ec) acceptor_.set_option(asio::socket_base::reuse_address(true), ec);
        if (!ec) acceptor_.bind(endpoint, ec);
        if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
        if (ec) throw std::runtime_error("cannot listen on " + settings.host + ":" + std::to_string(settings.port) +
                                         ": " + ec.message());
        // With port 0 the system picks a free port, so the real one is read back.
        port_ = acceptor_.local_endpoint().port();
        accept();
        for (int i = 0; i < std::max(1, settings.ioThreads); ++i) threads_.emplace_back([this] { io_.run(); });
    }

    ~Impl() { stop(); }

    // May be called again, as the destructor does after an explicit stop: the second call finds no
    // threads to join. io_.stop() lets the threads return without finishing pending operations, so
    // open connections get no closing handshake. After the joins no network thread calls the loop
    // any more. It must not run on one of these threads, which would then join itself.
    void stop() {
        asio::post(io_, [this] {
            boost::system::error_code ec;
            acceptor_.close(ec);
        });
        work_.reset();
        io_.stop();
        for (auto& thread : threads_) {
            if (thread.joinable()) thread.join();
        }
        threads_.clear();
    }

    unsigned short port() const { return port_; }

private:
    void accept() {
        // The new socket gets a strand as its executor, so its handlers do not overlap even with
        // several I/O threads. One accept is pending at a time, since the handler starts the next.
        acceptor_.async_accept(asio::make_strand(io_), [this](beast::error_code ec, tcp::socket socket) {
            if (ec) {
                // An aborted accept means the acceptor was closed, which ends the chain; after
                // another error accepting goes on.
                if (ec != asio::error::operation_aborted) {
                    logging::warn("server: accepting failed: " + ec.message());
                    accept();
                }
                return;
            }
            // Turns off Nagle's algorithm, so small frames are not held back; a failure here is
            // ignored.
            socket.set_option(tcp::no_delay(true), ec);
            if (tls_) {
                std::make_shared<Connection<TlsStream>>(settings_, loop_, std::move(socket), *tls_)->start();
            } else {
                std::make_shared<Connection<PlainStream>>(settings_, loop_, std::move(socket))->start();
            }
            accept();
        });
    }

    const ServerSettings& settings_;
    BackendLoop& loop_;
    // Declared before the acceptor and the threads, which depend on it, so it is built before them
    // and destroyed after them.
    asio::io_context io_;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_{asio::make_work_guard(io_)};
    std::optional<asio::ssl::context> tls_;
    tcp::acceptor acceptor_;
    std::vector<std::thread> threads_;
    unsigned short port_ = 0;
};

WebSocketListener::WebSocketListener(const ServerSettings& settings, BackendLoop& loop)
    : impl_(std::make_unique<Impl>(settings, loop)) {}

// Defaulted here because unique_ptr needs the complete Impl to delete it.
WebSocketListener::~WebSocketListener() = default;

unsigned short WebSocketListener::port() const { return impl_->port(); }

void WebSocketListener::stop() { impl_->stop(); }

}  // namespace server
