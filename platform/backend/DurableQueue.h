#pragma once
// The saved durable requests of the persistent data folder: one encrypted file per request,
// "request-<sequence>.dat" in the folder itself, so the system's "*.dat" deletion at logout removes
// them. Without a key nothing is written: a secret never lies in the clear. Writes and deletions go
// through the process-wide file writer, in order with the system's own deletion, so the frame never
// waits for the disk.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "backend/DurableRecord.h"
#include "device/SecretKey.h"

namespace backend {

class DurableQueue {
public:
    // With `waitForWrites`, every change is on disk (or has failed) before the call returns.
    DurableQueue(std::filesystem::path folder, std::optional<device::SecretKey> key, bool waitForWrites = false);

    // Every saved request that can be read, in sequence order. A file that decodes to no record is
    // damaged: logged and set aside as "<name>.damaged" (no longer "*.dat"), so it is neither retried
    // nor lost. A file that cannot be read (or opened for want of the key) is logged and left untouched.
    std::vector<DurableRecord> loadAll();
    // The highest sequence any request file of the folder carries in its name, read or not (0 when
    // none), so a new request never takes the name of one left untouched.
    std::uint64_t highestSequence() const { return highestSequence_; }

    // Hands `record` to the writer, which writes it durably (synced, mode 0600, never through a link)
    // and then tells `onSaved`, on its own thread, whether the file is on disk (a failure is logged
    // first). False when there is no key: nothing is written and `onSaved` is never called; the
    // caller keeps the request in memory only.
    bool save(const DurableRecord& record, std::function<void(bool saved)> onSaved);
    // Whether the file of `sequence` is there, or will be once the writer is done (the system may
    // delete "*.dat" at any time).
    bool exists(std::uint64_t sequence) const;
    // Deletes the file of `sequence`, after everything handed to the writer before.
    void remove(std::uint64_t sequence);
    // Deletes every "*.dat" file of the folder top level, after everything handed to the writer
    // before; other files and subfolders are kept.
    void removeAll();
    // Waits until everything handed to the writer is done.
    void flush();

    bool hasKey() const { return key_.has_value(); }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path pathOf(std::uint64_t sequence) const;

private:
    std::filesystem::path folder_;
    std::optional<device::SecretKey> key_;
    std::uint64_t highestSequence_ = 0;
    bool waitForWrites_;
};

}  // namespace backend
