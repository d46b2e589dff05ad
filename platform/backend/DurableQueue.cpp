/*
 * Keeps each durable request in a file of its own, named by its sequence, so that a later run can
 * pick the requests up in order. loadAll() reads the folder back, sorting out what cannot be used,
 * while save(), remove() and removeAll() hand their work to the shared file writer and wait for it
 * only when waitForWrites_ is set. Without a key nothing is written or decoded. highestSequence_
 * rises with the names found on disk and with the records saved.
 */
#include "backend/DurableQueue.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/FileWriter.h"
#include "engine/SafeFile.h"
#include "log/Log.h"

namespace backend {
namespace {

constexpr std::string_view prefix = "request-";
constexpr std::string_view suffix = ".dat";

// The sequence in a request file's name ("request-<digits>.dat", maybe set aside), if it is one.
std::optional<std::uint64_t> sequenceInName(const std::string& name) {
    if (!name.starts_with(prefix)) return std::nullopt;
    std::uint64_t value = 0;
    std::size_t i = prefix.size();
    const std::size_t start = i;
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        const auto digit = static_cast<std::uint64_t>(name[i] - '0');
        // Tests before multiplying, so value cannot wrap. 18446744073709551615 still passes: at
        // its last digit value equals the limit 1844674407370955161. With a final 6 the limit
        // drops by one and the name is refused.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    // Only the characters right after the digits are compared, so "request-7.dat.damaged" still
    // yields 7, while "request-.dat" fails for want of digits.
    if (i == start || name.compare(i, suffix.size(), suffix) != 0) return std::nullopt;
    return value;
}

}  // namespace

DurableQueue::DurableQueue(std::filesystem::path folder, std::optional<device::SecretKey> key, bool waitForWrites)
    : folder_(std::move(folder)), key_(std::move(key)), waitForWrites_(waitForWrites) {
    if (!key_) logging::warn("no key for saved requests: durable requests are kept in memory only");
}

// Padding to 20 digits, the length of the largest 64-bit value, makes name order equal sequence
// order; the buffer's 21st byte is the terminator. Sequence 7 becomes 19 zeros and a 7.
std::filesystem::path DurableQueue::pathOf(std::uint64_t sequence) const {
    char digits[21];
    std::snprintf(digits, sizeof digits, "%020llu", static_cast<unsigned long long>(sequence));
    return folder_ / (std::string(prefix) + digits + std::string(suffix));
}

std::vector<DurableRecord> DurableQueue::loadAll() {
    std::vector<DurableRecord> records;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec)) return records;
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> unfinished;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        // Done before the file is judged, so numbers of damaged, set-aside or unreadable files
        // count too, although their records are not returned.
        if (const auto sequence = sequenceInName(name)) highestSequence_ = std::max(highestSequence_, *sequence);
        if (name.ends_with(suffix)) {
            std::error_code typeError;
            // Asked first because is_regular_file() and is_directory() follow links and would
            // accept one by its target.
            if (entry.is_symlink(typeError)) {
                logging::error("saved request " + name + " is a symbolic link; left untouched and not read");
            } else if (entry.is_regular_file(typeError) || entry.is_directory(typeError)) {
                files.push_back(entry.path());  // a folder in a file's place is reported as unreadable below
            }
        }
        // Removed after the loop, so the folder does not change under the iterator.
        if (name.starts_with(prefix) && name.ends_with(".dat.tmp")) unfinished.push_back(entry.path());
    }
    // A write cut short by a kill never became a saved request.
    for (const auto& path : unfinished) std::filesystem::remove(path, ec);
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        const engine::ReadResult read = engine::readSmallFile(path);
        if (read.status != engine::ReadStatus::Read) {
            logging::error("saved request " + name + " cannot be read (" +
                           (read.status == engine::ReadStatus::Missing ? std::string("it is gone") : read.error) +
                           "); left untouched");
            continue;
        }
        // A missing key is not treated as damage: the file keeps its name, so a run that has the
        // key can still load it.
        if (!key_) {
            logging::error("saved request " + name + " cannot be opened without the key; left untouched");
            continue;
        }
        std::optional<DurableRecord> record = decodeDurableRecord(*key_, read.bytes);
        // remove() finds a file by its record's sequence, so a record with sequence 5 in the file
        // for 7 could never be deleted by its own number, and a copy would load the same request
        // twice. Such a file is handled as damaged.
        if (record && pathOf(record->sequence).filename() != path.filename()) {
            logging::error("saved request " + name + " does not match its file name");
            record.reset();
        }
        if (!record) {
            // The new name no longer ends in ".dat", so the next loadAll() does not read the file
            // again.
            const bool setAside = engine::setAsideDamaged(path);
            logging::error("saved request " + name + " is damaged; " +
                           (setAside ? "set aside as " + name + ".damaged" : std::string("it could not be set aside")));
            continue;
        }
        if (!record->player) {
            logging::info("saved request " + name + " is of the older format: it goes with the next player to sign in");
        }
        records.push_back(std::move(*record));
    }
    std::sort(records.begin(), records.end(),
              [](const DurableRecord& a, const DurableRecord& b) { return a.sequence < b.sequence; });
    return records;
}

// False means there is no key and onSaved is dropped uncalled. True means only that the file was
// handed to the writer; whether it was written is reported through the callbacks.
bool DurableQueue::save(const DurableRecord& record, std::function<void(bool saved)> onSaved) {
    if (!key_) return false;
    engine::ensurePrivateFolder(folder_);  // the write below says what fails
    highestSequence_ = std::max(highestSequence_, record.sequence);
    // The description is captured now because record is only borrowed and may be gone when a
    // failure is reported.
    engine::FileWriter::shared().write(
        pathOf(record.sequence), encodeDurableRecord(*key_, record),
        [what = record.request.describe()](const std::filesystem::path&, const std::string& error) {
            logging::error("saved request " + what + " cannot be written (" + error + "); kept in memory only");
        },
        std::move(onSaved));
    if (waitForWrites_) flush();
    return true;
}

bool DurableQueue::exists(std::uint64_t sequence) const {
    const std::filesystem::path path = pathOf(sequence);
    // Work still queued in the writer outranks the disk: a file waiting to be written already
    // exists for the caller, and one waiting to be removed is already gone. Only without such work
    // is the disk asked.
    if (auto waiting = engine::FileWriter::shared().pending(path)) return !waiting->removed;
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void DurableQueue::remove(std::uint64_t sequence) {
    // A deletion lost to a power cut would only send the request again, which its id makes harmless.
    engine::FileWriter::shared().remove(pathOf(sequence), [](const std::filesystem::path&, const std::string& error) {
        logging::warn("saved request file: " + error);
    });
    if (waitForWrites_) flush();
}

void DurableQueue::removeAll() {
    // The test is the suffix alone, so it also matches ".dat" files not named like requests, while
    // files set aside as ".dat.damaged" stay.
    engine::FileWriter::shared().sweep(
        folder_, [](std::string_view name) { return name.ends_with(suffix); },
        [](const std::filesystem::path&, const std::string& error) { logging::warn(error); });
    if (waitForWrites_) flush();
}

void DurableQueue::flush() { engine::FileWriter::shared().flush(); }

}  // namespace backend
