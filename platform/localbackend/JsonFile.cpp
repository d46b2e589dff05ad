#include "localbackend/JsonFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "backend/Document.h"
#include "log/Log.h"

namespace localbackend {

std::optional<nlohmann::json> loadJsonFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const backend::Document document = in.bad() ? backend::Document() : backend::Document::parse(text);
    if (document.value().is_object()) return document.value();
    logging::error("embedded backend file " + path.filename().string() + " is damaged; set aside as " +
                   path.filename().string() + ".damaged");
    std::filesystem::rename(path, path.string() + ".damaged", ec);
    return std::nullopt;
}

bool saveJsonFile(const std::filesystem::path& path, const nlohmann::json& value) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::string text = value.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool ok = fd >= 0;
    if (ok) {
        ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
        ::close(fd);
    }
    if (ok) {
        std::filesystem::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
        logging::error("embedded backend file " + path.filename().string() + " cannot be written");
    }
    return ok;
}

}  // namespace localbackend
