#include "backend/DurableQueue.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "log/Log.h"

namespace backend {
namespace {

constexpr std::string_view prefix = "request-";
constexpr std::string_view suffix = ".dat";

bool isDatFile(const std::filesystem::directory_entry& entry) {
    std::error_code ec;
    return entry.is_regular_file(ec) && entry.path().extension() == suffix;
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                         ::fsync(fd) == 0;
    ::close(fd);
    std::error_code ec;
    if (!written) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

}  // namespace

DurableQueue::DurableQueue(std::filesystem::path folder, std::optional<device::SecretKey> key)
    : folder_(std::move(folder)), key_(std::move(key)) {
    if (!key_) logging::warn("no key for saved requests: durable requests are kept in memory only");
}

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
        if (isDatFile(entry)) files.push_back(entry.path());
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".dat.tmp")) unfinished.push_back(entry.path());
    }
    // A write cut short by a kill never became a saved request.
    for (const auto& path : unfinished) std::filesystem::remove(path, ec);
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        std::optional<DurableRecord> record;
        if (!key_) {
            logging::error("saved request " + name + " cannot be read without the key");
        } else {
            std::ifstream in(path, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (in.bad()) {
                logging::error("saved request " + name + " cannot be read");
            } else {
                record = decodeDurableRecord(*key_, bytes);
            }
        }
        if (record && pathOf(record->sequence).filename() != path.filename()) {
            logging::error("saved request " + name + " does not match its file name");
            record.reset();
        }
        if (!record) {
            logging::error("saved request " + name + " is damaged; set aside as " + name + ".damaged");
            std::filesystem::rename(path, path.string() + ".damaged", ec);
            continue;
        }
        records.push_back(std::move(*record));
    }
    std::sort(records.begin(), records.end(),
              [](const DurableRecord& a, const DurableRecord& b) { return a.sequence < b.sequence; });
    return records;
}

bool DurableQueue::save(const DurableRecord& record) {
    if (!key_) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (!writeFile(pathOf(record.sequence), encodeDurableRecord(*key_, record))) {
        logging::error("saved request " + record.request.describe() + " cannot be written: " + std::strerror(errno) +
                       "; kept in memory only");
        return false;
    }
    return true;
}

bool DurableQueue::exists(std::uint64_t sequence) const {
    std::error_code ec;
    return std::filesystem::exists(pathOf(sequence), ec);
}

void DurableQueue::remove(std::uint64_t sequence) {
    std::error_code ec;
    std::filesystem::remove(pathOf(sequence), ec);
    if (ec) logging::warn("saved request file cannot be deleted: " + ec.message());
}

void DurableQueue::removeAll() { deleteSavedRequestFiles(folder_); }

int deleteSavedRequestFiles(const std::filesystem::path& folder) {
    int deleted = 0;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return 0;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (isDatFile(entry)) files.push_back(entry.path());
    }
    for (const auto& path : files) {
        std::error_code removeError;
        if (std::filesystem::remove(path, removeError)) {
            ++deleted;
        } else if (removeError) {
            logging::warn("cannot delete " + path.filename().string() + ": " + removeError.message());
        }
    }
    return deleted;
}

}  // namespace backend
