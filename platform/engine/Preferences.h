#pragma once
// Key-value preferences of the player: integers, floats and texts in one file
// ("preferences.json") of the persistent data folder. Absent keys read 0, 0.0 and "".
// Changes are handed at the end of the frame (or by save()) to the file writer, which replaces the
// store off the frame thread (temporary file, sync, rename), so a crash leaves either the old or the
// new store, never half of one; a store opened meanwhile reads the new values.
// A damaged store is set aside (".damaged"), logged, and reads as empty. A store that is there but
// cannot be read is left untouched: the values live in memory for this run only (logged).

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

    // Hands pending changes to the file writer; false (logged) when the store cannot be written
    // (its folder cannot be made, or the store is kept in memory only). A write that fails later is
    // logged by the writer.
    bool save();
    // Waits until the handed-over changes are on disk.
    void flush();
    bool hasUnsavedChanges() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void load();
    void parse(const std::string& text);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool memoryOnly_ = false;  // the store on disk could not be read: never overwrite it
};

}  // namespace engine
