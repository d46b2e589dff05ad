#include "Utitlity/SaveSystem.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "Utitlity/CredentialsCodec.h"
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "hosting/Host.h"
#include "log/Log.h"

namespace Utitlity {
namespace {

namespace fs = std::filesystem;
using com::tarnwickgames::data::PlayerData;

std::optional<device::SecretKey> deviceKey() {
    engine::Runtime* runtime = engine::Runtime::currentOrNull();
    if (runtime == nullptr) return std::nullopt;
    auto& host = runtime->service<hosting::Host>();
    if (!host.started() || !host.device()) return std::nullopt;
    return host.device()->keyStore.key();
}

fs::path dataFolder() {
    engine::Runtime* runtime = engine::Runtime::currentOrNull();
    return runtime ? runtime->application().persistentDataPath() : fs::path();
}

}  // namespace

fs::path SaveSystem::FullPath() { return dataFolder() / fileName; }

bool SaveSystem::IsCredentialsFileExist() {
    std::error_code ec;
    return fs::is_regular_file(FullPath(), ec);
}

std::string SaveSystem::seal(const device::SecretKey& key, const PlayerData& data) { return sealCredentials(key, data); }

std::optional<PlayerData> SaveSystem::unseal(const device::SecretKey& key, std::string_view bytes) {
    return unsealCredentials(key, bytes);
}

bool SaveSystem::SavePlayer(const PlayerData& data) {
    const auto key = deviceKey();
    if (!key) {
        logging::error("credentials not saved: the key store has no key");
        return false;
    }
    const fs::path path = FullPath();
    if (path.parent_path().empty()) {
        logging::error("credentials not saved: no persistent data folder");
        return false;
    }
    const fs::path temporary = path.string() + ".tmp";
    std::error_code ec;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            logging::error("credentials not saved: the file cannot be created");
            return false;
        }
        fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
        const std::string bytes = seal(*key, data);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            logging::error("credentials not saved: the file cannot be written");
            out.close();
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        logging::error("credentials not saved: " + ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

std::optional<PlayerData> SaveSystem::LoadPlayer() {
    const fs::path path = FullPath();
    if (!IsCredentialsFileExist()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logging::error("credentials file cannot be read");
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto key = deviceKey();
    if (!key) {
        logging::error("credentials file cannot be opened: the key store has no key");
        return std::nullopt;
    }
    return unseal(*key, bytes);
}

void SaveSystem::Clear() {
    std::error_code ec;
    const fs::path path = FullPath();
    if (fs::exists(fs::symlink_status(path, ec)) && !fs::remove(path, ec) && ec) {
        logging::warn("credentials file could not be deleted: " + ec.message());
    }
}

bool SaveSystem::matches(std::string_view pattern, std::string_view name) {
    // Iterative wildcard match with one backtrack point: linear in practice, no recursion.
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

void SaveSystem::DeleteFilesWithExtension(std::string_view pattern) {
    if (pattern.empty() || pattern.find('/') != std::string_view::npos ||
        pattern.find('\\') != std::string_view::npos) {
        logging::error("file pattern refused: it must be a plain file-name pattern");
        return;
    }
    const fs::path folder = dataFolder();
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return;
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        const auto status = it->symlink_status(statusError);
        if (statusError || fs::is_directory(status)) continue;
        if (matches(pattern, it->path().filename().string())) doomed.push_back(it->path());
    }
    if (ec) logging::warn("data folder not fully listed: " + ec.message());
    for (const fs::path& file : doomed) {
        std::error_code fileError;
        // "Normal attributes": writable by the owner, so a read-only file goes too.
        if (!fs::is_symlink(fs::symlink_status(file, fileError))) {
            fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, fileError);
        }
        fileError.clear();
        if (!fs::remove(file, fileError) && fileError) {
            logging::warn("saved file " + file.filename().string() + " could not be deleted: " + fileError.message());
        }
    }
}

}  // namespace Utitlity
