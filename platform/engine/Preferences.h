#pragma once
// Key-value preferences of the player: integers, floats and texts in one file
// ("preferences.json") of the persistent data folder. Absent keys read 0, 0.0 and "".
// Changes are written at the end of the frame (or by save()) to a temporary file that then
// replaces the store, so a crash leaves either the old or the new store, never half of one.
// A damaged store is set aside (".damaged"), logged, and reads as empty.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
public:
    // Opens the store in `folder`; an empty folder keeps the values in memory only (logged).
    explicit Preferences(std::filesystem::path folder);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The stored value, or `fallback` when absent or of another type.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool hasKey(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes pending changes now; false (logged) when the file could not be written.
    bool save();
    bool hasUnsavedChanges() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void load();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
