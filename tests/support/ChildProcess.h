#pragma once
// A program run by a test: its output read line by line with a deadline, stopped (SIGKILL) at the
// end of the test if it still runs.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
public:
    // Starts `argv[0]` with `argv` and `environment` (NAME=VALUE entries added to the test's own).
    explicit ChildProcess(std::vector<std::string> argv, std::vector<std::string> environment = {}) {
        spawn([&] {
            for (auto& entry : environment) ::putenv(entry.data());
            std::vector<char*> args;
            for (auto& arg : argv) args.push_back(arg.data());
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            return 127;
        });
    }
    // Runs `body` in a forked copy of the test, which ends with its return value as the exit code.
    explicit ChildProcess(const std::function<int()>& body) { spawn(body); }
    ~ChildProcess() {
        kill(SIGKILL);
        wait();
        if (out_ >= 0) ::close(out_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of output; none at the end of it or when `timeout` passes first.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (const auto newline = buffer_.find('\n'); newline != std::string::npos) {
                std::string line = buffer_.substr(0, newline);
                buffer_.erase(0, newline + 1);
                output_ += line + "\n";
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (out_ < 0 || left.count() <= 0) return std::nullopt;
            pollfd ready{out_, POLLIN, 0};
            if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            char chunk[4096];
            const ssize_t n = ::read(out_, chunk, sizeof chunk);
            if (n <= 0) {
                ::close(out_);
                out_ = -1;
                if (!buffer_.empty()) buffer_ += '\n';
                continue;
            }
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // Reads lines until one starts with `start` (returned) or `timeout` passes.
    std::optional<std::string> waitForLine(const std::string& start, std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (auto line = readLine(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()))) {
            if (line->rfind(start, 0) == 0) return line;
        }
        return std::nullopt;
    }

    // Reads the output to its end and returns the exit code (-1 on a signal or after `timeout`).
    int finish(std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (readLine(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()))) {
        }
        if (out_ >= 0) return -1;  // still running
        return wait();
    }

    void kill(int signal) {
        if (pid_ > 0 && !reaped_) ::kill(pid_, signal);
    }

    int wait() {
        if (pid_ <= 0) return -1;
        if (!reaped_) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
            reaped_ = true;
            code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return code_;
    }

    // Every line read so far.
    const std::string& output() const { return output_; }

private:
    void spawn(const std::function<int()>& inChild) {
        int out[2];
        if (::pipe(out) != 0) return;
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(out[1], STDERR_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            const int code = inChild();
            std::fflush(nullptr);
            ::_exit(code);
        }
        ::close(out[1]);
        out_ = out[0];
    }

    pid_t pid_ = -1;
    int out_ = -1;
    bool reaped_ = false;
    int code_ = -1;
    std::string buffer_;
    std::string output_;
};
