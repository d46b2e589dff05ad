#include "engine/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "log/Log.h"

namespace engine {
namespace {

// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Preferences::Preferences(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) {
        logging::warn("No persistent data folder is set; preferences are kept in memory only");
        return;
    }
    file_ = folder_ / "preferences.json";
    load();
}

Preferences::~Preferences() {
    if (dirty_) save();
}

void Preferences::load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (!in || doc.is_discarded() || !doc.is_object()) {
        const auto aside = std::filesystem::path(file_.string() + ".damaged");
        std::filesystem::rename(file_, aside, ec);
        logging::error("The preferences file is damaged and was set aside; starting with empty preferences");
        return;
    }
    auto readSection = [&](const char* section, auto convert) {
        auto it = doc.find(section);
        if (it == doc.end()) return;
        if (!it->is_object()) {
            logging::warn(std::string("Preferences: section '") + section + "' is not an object; ignored");
            return;
        }
        for (auto& [key, value] : it->items()) {
            if (!convert(key, value)) logging::warn("Preferences: value of '" + key + "' has the wrong type; ignored");
        }
    };
    readSection("int", [&](const std::string& key, const nlohmann::json& v) {
        if (!v.is_number_integer()) return false;
        values_[key] = v.get<int>();
        return true;
    });
    readSection("float", [&](const std::string& key, const nlohmann::json& v) {
        if (!v.is_number()) return false;
        values_[key] = v.get<float>();
        return true;
    });
    readSection("string", [&](const std::string& key, const nlohmann::json& v) {
        if (!v.is_string()) return false;
        values_[key] = v.get<std::string>();
        return true;
    });
}

int Preferences::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(fallback);
}

bool Preferences::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::setInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), Value(value));
    dirty_ = true;
}

void Preferences::setFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        logging::warn("Preferences: a non-finite value for '" + std::string(key) + "' was not stored");
        return;
    }
    values_.insert_or_assign(std::string(key), Value(value));
    dirty_ = true;
}

void Preferences::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
    dirty_ = true;
}

void Preferences::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Preferences::deleteAll() {
    values_.clear();
    dirty_ = true;
}

bool Preferences::save() {
    if (!dirty_) return true;
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    nlohmann::json doc = {{"int", nlohmann::json::object()},
                          {"float", nlohmann::json::object()},
                          {"string", nlohmann::json::object()}};
    for (auto& entry : values_) {
        const std::string& key = entry.first;
        std::visit(
            [&doc, &key](auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) doc["int"][key] = v;
                else if constexpr (std::is_same_v<T, float>) doc["float"][key] = v;
                else doc["string"][key] = v;
            },
            entry.second);
    }
    const std::string text = doc.dump(2);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::string temp = file_.string() + ".tmp";
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    bool ok = fd.get() >= 0 && writeAll(fd.get(), text) && ::fsync(fd.get()) == 0;
    ok = fd.get() >= 0 && fd.close() && ok;
    if (ok) ok = ::rename(temp.c_str(), file_.c_str()) == 0;
    if (!ok) {
        logging::error("The preferences could not be written: " + std::string(std::strerror(errno)));
        ::unlink(temp.c_str());
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
