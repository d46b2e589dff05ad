/*
 * Keeps typed preferences in a map and mirrors them to one JSON file with a section per type. The
 * constructor loads the file, or newer bytes still waiting in the shared FileWriter; getters and
 * setters then touch only the map. Setters raise dirty_, and save() turns the whole map into a
 * document and queues it. The destructor saves what is pending and waits for the writer. Without a
 * folder, or with an unreadable file, nothing is written.
 */
#include "engine/Preferences.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/FileWriter.h"
#include "engine/SafeFile.h"
#include "log/Log.h"

namespace engine {

Preferences::Preferences(std::filesystem::path folder) : folder_(std::move(folder)) {
    // file_ stays empty here, which is how save() recognises a store without a disk file.
    if (folder_.empty()) {
        logging::warn("No persistent data folder is set; preferences are kept in memory only");
        return;
    }
    file_ = folder_ / "preferences.json";
    load();
}

Preferences::~Preferences() {
    if (dirty_) save();
    // Runs even when nothing is dirty, since an earlier save() may still have its write queued.
    flush();
}

void Preferences::load() {
    // A store still waiting in the writer is newer than the file.
    if (auto waiting = FileWriter::shared().pending(file_)) {
        // A queued removal means the store is about to be empty, so the old file must not be read.
        if (!waiting->removed) parse(waiting->bytes);
        return;
    }
    const ReadResult read = readSmallFile(file_);
    // A missing file is the normal first run: the map stays empty and later saves may create the
    // file. An unreadable one may still hold good values, so memoryOnly_ blocks every write to it.
    if (read.status == ReadStatus::Missing) return;
    if (read.status == ReadStatus::Unreadable) {
        memoryOnly_ = true;
        logging::error("The preferences file cannot be read (" + read.error +
                       "); it is left untouched and this run keeps its preferences in memory only");
        return;
    }
    parse(read.bytes);
}

void Preferences::parse(const std::string& text) {
    // With exceptions off, bad JSON comes back as a discarded value, which is tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        const char* what = doc.is_discarded() ? "not JSON" : "not a JSON object";
        const bool setAside = setAsideDamaged(file_);
        logging::error(std::string("The preferences file is damaged (") + what + ")" +
                       (setAside ? "; set aside as preferences.json.damaged" : "; it could not be set aside") +
                       "; starting with empty preferences");
        return;
    }
    // Reads one section, skipping it when absent. `convert` stores a value or returns false on a
    // wrong type, so one bad entry costs only itself. Sections are read in the order int, float,
    // string; a key found in two keeps the later one.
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
        // A number written as 3.0 is not an integer here and is refused, while the float section
        // below accepts whole numbers such as 3.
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
    // Types are not converted: after setFloat("a", 2), getInt("a", 7) returns 7. The other getters
    // follow the same rule.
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
    // Replaces the value whatever its type was, so a key has one type at a time and is saved in
    // one section.
    values_.insert_or_assign(std::string(key), Value(value));
    dirty_ = true;
}

void Preferences::setFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; such a value would be written as null and refused at the next
    // load. The previous value stays.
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
    // Deleting an absent key leaves the store clean, so no write follows.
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
    // All three sections are created up front, so they appear in the file even when empty.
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
    if (memoryOnly_) {
        dirty_ = false;  // said once, when the store could not be read
        return false;
    }
    std::string why;
    if (!ensurePrivateFolder(folder_, &why)) {
        logging::error("The preferences could not be written: " + why);
        // dirty_ stays set, so the next save() tries again.
        return false;
    }
    // The replace handler substitutes invalid UTF-8, which setString() does not check for; the
    // default handler would throw, even out of the destructor. The callback captures nothing, so
    // it does not depend on this object's lifetime.
    FileWriter::shared().write(file_, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace), [](const std::filesystem::path&, const std::string& error) {
        logging::error("The preferences could not be written: " + error);
    });
    dirty_ = false;
    return true;
}

void Preferences::flush() { FileWriter::shared().flush(); }

}  // namespace engine
