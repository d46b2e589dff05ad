#pragma once
// The process-wide log. Every layer writes here; tests capture it.
// Never pass a password, token or key to it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace logging {

// Silent is only a console level: nothing reaches stderr (fuzz targets, which see bad input by the million).
enum class Level { Info, Warning, Error, Silent };

struct Entry {
    Level level;
    std::string text;
};

void info(std::string_view text);
void warn(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);

// Only entries at or above this level reach stderr (captures see everything).
void setConsoleLevel(Level level);

// While alive, every entry is also recorded here; captures nest.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    // True when some entry at `level` contains `fragment`.
    bool contains(std::string_view fragment, Level level = Level::Error) const;
    // True when some entry of any level contains `fragment`.
    bool mentions(std::string_view fragment) const;
    void clear() { entries_.clear(); }

private:
    friend void write(Level, std::string_view);
    std::vector<Entry> entries_;
    Capture* outer_;
};

}  // namespace logging
