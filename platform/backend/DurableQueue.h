#pragma once
// The saved durable requests of the persistent data folder: one encrypted file per request,
// "request-<sequence>.dat" in the folder itself, so the system's "*.dat" deletion at logout removes
// them. Without a key nothing is written: a secret never lies in the clear.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "backend/DurableRecord.h"
#include "device/SecretKey.h"

namespace backend {

class DurableQueue {
public:
    DurableQueue(std::filesystem::path folder, std::optional<device::SecretKey> key);

    // Every saved request that can be read, in sequence order. A file that decodes to no record is
    // damaged: logged and set aside as "<name>.damaged" (no longer "*.dat"), so it is neither retried
    // nor lost. A file that cannot be read (or opened for want of the key) is logged and left untouched.
    std::vector<DurableRecord> loadAll();
    // The highest sequence any request file of the folder carries in its name, read or not (0 when
    // none), so a new request never takes the name of one left untouched.
    std::uint64_t highestSequence() const { return highestSequence_; }

    // Writes `record` durably (synced, mode 0600, never through a link) before returning. False
    // (logged) when there is no key or the write failed; the caller then keeps the request in memory only.
    bool save(const DurableRecord& record);
    // Whether the file of `sequence` is still there (the system may delete "*.dat" at any time).
    bool exists(std::uint64_t sequence) const;
    void remove(std::uint64_t sequence);
    // Deletes every "*.dat" file of the folder top level; other files and subfolders are kept.
    void removeAll();

    bool hasKey() const { return key_.has_value(); }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path pathOf(std::uint64_t sequence) const;

private:
    std::filesystem::path folder_;
    std::optional<device::SecretKey> key_;
    std::uint64_t highestSequence_ = 0;
};

// Deletes every "*.dat" file in the top level of `folder` and goes on past a file it cannot delete.
// Returns how many were deleted.
int deleteSavedRequestFiles(const std::filesystem::path& folder);

}  // namespace backend
