/*
 * Speaks the client side of WebSocket over a blocking loopback socket. The constructor connects
 * and upgrades, send() writes one masked frame, and read() takes frames out of a buffer that
 * fill() tops up from the socket. Whatever arrives is added to that buffer and parse() removes
 * whole frames from its front, so frames split or joined by TCP come out intact. Callers check
 * upgraded() before using the connection.
 */
#pragma once
// A bare WebSocket client for tests: it sends exactly the bytes a test asks for (malformed frames,
// oversized ones) and reads frames one by one, answering no ping by itself.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

class RawWebSocket {
public:
    struct Frame {
        int opcode = 0;  // 1 text, 2 binary, 8 close, 9 ping, 10 pong
        std::string payload;
    };

    explicit RawWebSocket(unsigned short port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A failed connect or upgrade raises nothing; it shows as upgraded() being false.
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
        const std::string request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
        writeAll(request);
        while (buffer_.find("\r\n\r\n") == std::string::npos) {
            if (!fill(std::chrono::milliseconds(5000))) return;
        }
        upgraded_ = buffer_.rfind("HTTP/1.1 101", 0) == 0;
        // Only the HTTP header is removed, since the server's first frames may have come in the
        // same chunk.
        buffer_.erase(0, buffer_.find("\r\n\r\n") + 4);
    }
    ~RawWebSocket() {
        if (fd_ >= 0) ::close(fd_);
    }
    RawWebSocket(const RawWebSocket&) = delete;
    RawWebSocket& operator=(const RawWebSocket&) = delete;

    bool upgraded() const { return upgraded_; }

    // Sends one masked frame of `opcode` with `payload`.
    void send(const std::string& payload, int opcode = 1) {
        std::string frame;
        // The high bit marks a final frame, so text goes out as 0x81 and is never fragmented.
        frame += static_cast<char>(0x80 | opcode);
        const std::uint64_t size = payload.size();
        // Up to 125 the length fits in this byte; 126 and 127 announce a length of two or eight
        // bytes, high byte first. A payload of 300 is sent as 126, 0x01, 0x2c.
        if (size < 126) {
            frame += static_cast<char>(0x80 | size);
        } else if (size < 65536) {
            frame += static_cast<char>(0x80 | 126);
            frame += static_cast<char>(size >> 8);
            frame += static_cast<char>(size & 0xff);
        } else {
            frame += static_cast<char>(0x80 | 127);
            for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((size >> shift) & 0xff);
        }
        // The protocol requires clients to mask their frames; a fixed mask keeps the bytes the
        // same on every run.
        const char mask[4] = {0x11, 0x22, 0x33, 0x44};
        frame.append(mask, 4);
        for (std::size_t i = 0; i < payload.size(); ++i) frame += static_cast<char>(payload[i] ^ mask[i % 4]);
        writeAll(frame);
    }

    // The next frame from the server; none when the connection ended or `timeout` passed.
    std::optional<Frame> read(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            // The buffer is tried before the clock, so a zero timeout still returns a frame that
            // is already here, but does not look at the socket.
            if (auto frame = parse()) return frame;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !fill(left)) return std::nullopt;
        }
    }

    // Reads frames until the connection ends (true) or `timeout` passes (false); a close is answered.
    bool endsWithin(std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!closed_) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            const auto frame = read(left);
            // The first two bytes of a close payload are its status code, which is echoed without
            // the reason text.
            if (frame && frame->opcode == 8) send(frame->payload.substr(0, 2), 8);  // as a client must
        }
        return true;
    }

private:
    void writeAll(const std::string& bytes) {
        for (std::size_t done = 0; done < bytes.size();) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
            // that would end the test program.
            const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }

    bool fill(std::chrono::milliseconds timeout) {
        if (closed_) return false;
        pollfd ready{fd_, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return false;
        char chunk[65536];
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        // Zero is an orderly end and a negative value an error; both end the connection for good,
        // while a poll that times out leaves it open.
        if (n <= 0) {
            closed_ = true;
            return false;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    std::optional<Frame> parse() {
        // Nothing is removed until the whole frame is here, so an incomplete one is simply parsed
        // again after the next fill().
        if (buffer_.size() < 2) return std::nullopt;
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(buffer_[i]); };
        // Drops the mask bit and expects no mask key, as servers send their frames unmasked.
        std::uint64_t size = byte(1) & 0x7f;
        std::size_t header = 2;
        if (size == 126) {
            if (buffer_.size() < 4) return std::nullopt;
            size = (std::uint64_t{byte(2)} << 8) | byte(3);
            header = 4;
        } else if (size == 127) {
            if (buffer_.size() < 10) return std::nullopt;
            size = 0;
            for (int i = 0; i < 8; ++i) size = (size << 8) | byte(2 + static_cast<std::size_t>(i));
            header = 10;
        }
        if (buffer_.size() < header + size) return std::nullopt;
        Frame frame{byte(0) & 0x0f, buffer_.substr(header, size)};
        buffer_.erase(0, header + size);
        return frame;
    }

    int fd_ = -1;
    bool upgraded_ = false;
    bool closed_ = false;
    std::string buffer_;
};
