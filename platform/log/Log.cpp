/*
 * Hands each log entry to every live capture, innermost first, then prints it to stderr when its
 * level reaches the console threshold. The captures form a chain through outer_, headed by
 * `innermost`; the chain and the threshold are shared by all threads and change only under
 * logMutex.
 */
#include "log/Log.h"

#include <cstdio>
#include <mutex>

namespace logging {
namespace {

// The embedded backend logs from its own thread too.
std::mutex logMutex;
Capture* innermost = nullptr;
Level consoleLevel = Level::Warning;

const char* tag(Level level) {
    switch (level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
    }
    return "?";
}

}  // namespace

void write(Level level, std::string_view text) {
    const std::lock_guard lock(logMutex);
    for (Capture* c = innermost; c != nullptr; c = c->outer_) {
        c->entries_.push_back({level, std::string(text)});
    }
    // Levels compare in declaration order, so a threshold of Silent lies above Error and prints
    // nothing. At the Warning default an info entry reaches captures only.
    if (level >= consoleLevel) {
        // A string_view need not end in a null, so its length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", tag(level), static_cast<int>(text.size()), text.data());
    }
}

void info(std::string_view text) { write(Level::Info, text); }
void warn(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }
void setConsoleLevel(Level level) {
    const std::lock_guard lock(logMutex);
    consoleLevel = level;
}

Capture::Capture() {
    const std::lock_guard lock(logMutex);
    outer_ = innermost;
    innermost = this;
}

Capture::~Capture() {
    // Captures are scoped, so the innermost one is always the one ending.
    const std::lock_guard lock(logMutex);
    innermost = outer_;
}

bool Capture::contains(std::string_view fragment, Level level) const {
    for (const Entry& e : entries_) {
        if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

bool Capture::mentions(std::string_view fragment) const {
    for (const Entry& e : entries_) {
        if (e.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace logging
