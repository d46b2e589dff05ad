/*
 * Keeps the sealed credentials file and clears out other saved files by name pattern. A record
 * passes through the codec to bytes and then to the shared file writer, which may still hold a
 * write or removal that is not yet on disk. For that reason the existence check, the save and the
 * load ask the writer about pending work before they look at the file. The device key is fetched
 * for each save or load and not kept here.
 */
#include "Utitlity/SaveSystem.h"

#include <future>
#include <memory>
#include <system_error>

#include "Utitlity/CredentialsCodec.h"
#include "engine/Application.h"
#include "engine/FileWriter.h"
#include "engine/Runtime.h"
#include "engine/SafeFile.h"
#include "hosting/Host.h"
#include "log/Log.h"

namespace Utitlity {
namespace {

namespace fs = std::filesystem;
using com::tarnwickgames::data::PlayerData;

// None when there is no runtime, the host has not started or it has no device; callers treat all
// of these as having no key.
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

// Without a runtime the folder is empty and this is the bare file name. Its parent path is then
// empty, which is how the other methods detect that there is no data folder.
fs::path SaveSystem::FullPath() { return dataFolder() / fileName; }

bool SaveSystem::IsCredentialsFileExist() {
    const fs::path path = FullPath();
    // A queued removal counts as gone and a queued write as present, whatever the disk still
    // shows.
    if (auto waiting = engine::FileWriter::shared().pending(path)) return !waiting->removed;
    std::error_code ec;
    return fs::is_regular_file(path, ec);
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
    // Without this stop, the bare file name would be written relative to the working directory.
    if (path.parent_path().empty()) {
        logging::error("credentials not saved: no persistent data folder");
        return false;
    }
    // The probe is skipped when newer work is already queued for this path. A missing file passes,
    // and so does a readable one with damaged content, which the save then replaces.
    if (!engine::FileWriter::shared().pending(path)) {
        const engine::ReadResult existing = engine::readSmallFile(path);
        if (existing.status == engine::ReadStatus::Unreadable) {
            logging::error("credentials not saved: the credentials file cannot be read (" + existing.error +
                           ") and is left untouched");
            return false;
        }
    }
    // The caller acts on a sign-in only once the record is on disk: a kill right after must not leave
    // an account no file names. So this write, unlike the others, is waited for (synced when it returns).
    auto outcome = std::make_shared<std::promise<bool>>();
    // The promise is shared with the completion callback, which can then be copied and keeps the
    // promise alive until it has run.
    std::future<bool> saved = outcome->get_future();
    engine::FileWriter::shared().write(
        path, seal(*key, data),
        [](const fs::path&, const std::string& error) { logging::error("credentials not saved: " + error); },
        [outcome](bool done) { outcome->set_value(done); });
    // Blocks until the completion callback sets the result, so that callback must run on another
    // thread or before write returns.
    return saved.get();
}

std::optional<PlayerData> SaveSystem::LoadPlayer() {
    const fs::path path = FullPath();
    if (path.parent_path().empty()) return std::nullopt;
    std::string bytes;
    if (auto waiting = engine::FileWriter::shared().pending(path)) {
        if (waiting->removed) return std::nullopt;
        // Queued bytes are already sealed, so both branches hand the same format to unseal.
        bytes = std::move(waiting->bytes);
    } else {
        engine::ReadResult read = engine::readSmallFile(path);
        if (read.status == engine::ReadStatus::Missing) return std::nullopt;
        if (read.status == engine::ReadStatus::Unreadable) {
            logging::error("credentials file cannot be read (" + read.error + "); it is left untouched");
            return std::nullopt;
        }
        bytes = std::move(read.bytes);
    }
    // A missing key has to return before the unseal step: otherwise an intact file would be taken
    // for damaged and moved away.
    const auto key = deviceKey();
    if (!key) {
        logging::error("credentials file cannot be opened: the key store has no key; it is left untouched");
        return std::nullopt;
    }
    auto record = unseal(*key, bytes);
    if (!record) {
        // Kept for inspection, and out of the way of the next login's write.
        const bool setAside = engine::setAsideDamaged(path);
        logging::error(std::string("credentials file is damaged") +
                       (setAside ? "; set aside as " + std::string(fileName) + ".damaged" : "; it could not be set aside"));
    }
    return record;
}

void SaveSystem::Clear() {
    const fs::path path = FullPath();
    if (path.parent_path().empty()) return;
    engine::FileWriter::shared().remove(path);
}

bool SaveSystem::matches(std::string_view pattern, std::string_view name) {
    // Iterative wildcard match with one backtrack point: linear in practice, no recursion.
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    // For "*.dat" and "a.dat.dat", the star first takes "a" and ".dat" matches, but the name goes
    // on. The star then grows one character at a time until it covers "a.dat", and the second
    // ".dat" ends both texts.
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star starts out matching nothing; mark is the place in the name where its run
            // ends.
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star takes one more character, and the pattern resumes just
            // after it.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Pattern left over after the trailing stars means no match: "a?" against "a" stops at the
    // question mark.
    return p == pattern.size();
}

// The pattern is copied into the predicate given to the writer, because the view's text may be
// gone by the time the sweep runs.
void SaveSystem::DeleteFilesWithExtension(std::string_view pattern) {
    if (pattern.empty() || pattern.find('/') != std::string_view::npos ||
        pattern.find('\\') != std::string_view::npos) {
        logging::error("file pattern refused: it must be a plain file-name pattern");
        return;
    }
    const fs::path folder = dataFolder();
    if (folder.empty()) return;
    // Through the writer, in order with the saves handed over before (a saved request still being
    // written goes too) and after (a later save is never deleted).
    engine::FileWriter::shared().sweep(
        folder, [wanted = std::string(pattern)](std::string_view name) { return matches(wanted, name); },
        [](const fs::path&, const std::string& error) { logging::warn("saved files: " + error); });
}

}  // namespace Utitlity
