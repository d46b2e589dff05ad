/*
 * Finds sprites, texts and sounds below an assets root and reads image and sound headers to
 * describe them, not to decode them. The loaders vet the path before touching a file, then resolve
 * it through a lookup cache that also remembers misses. Sprites share textures from a second
 * cache, keyed by asset path, which can be trimmed of those nobody else holds. Failed lookups give
 * an empty result, except for sounds, which come back as a clip in every case.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "log/Log.h"

namespace engine {
namespace {

// PNG stores numbers with the highest byte first: 00 00 01 00 gives 256.
std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// WAVE stores numbers with the lowest byte first: 44 AC 00 00 gives 0xAC44, or 44100.
std::uint32_t littleEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint16_t littleEndian16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Width and height from a PNG header; zeros when the file is not a PNG.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    // The 24 bytes are the 8-byte signature, the first chunk's length and name, then width at 16
    // and height at 20. A shorter file fails this read and gives zeros.
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !std::equal(signature, signature + 8, header.begin())) return {0, 0};
    return {static_cast<int>(bigEndian32(&header[16])), static_cast<int>(bigEndian32(&header[20]))};
}

bool isImage(const std::filesystem::path& p) {
    const auto ext = p.extension().string();
    return ext == ".png" || ext == ".jpg";
}

// Drops trailing slashes so that one separates the parts: "ui/" and "gem" give "ui/gem", and an
// empty folder gives "gem". A leading slash stays, so "/ui" is still refused by the path check.
std::string join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    while (!path.empty() && path.back() == '/') path.pop_back();
    if (!path.empty()) path += '/';
    path += name;
    return path;
}

}  // namespace

// Accepts a relative path only when each of its parts is a plain name: "ui/../x" fails at its
// second part and "a//b" at the empty one.
bool Assets::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    // `<=` catches a trailing slash: for "ui/" start becomes 3, equal to the size, and the empty
    // last part is still seen and refused.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (unsigned char c : part) {
            // Backslash and colon can act as separator and drive mark on Windows. `existing`
            // relies on the ban on control characters for its keys.
            if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

bool Assets::isSafeName(std::string_view name) {
    return name.find('/') == std::string_view::npos && isSafePath(name);
}

// Logs each refusal, unlike `hasSprite`, which asks `isSafePath` directly and answers false
// without a message.
bool Assets::checked(std::string_view path) const {
    if (isSafePath(path)) return true;
    logging::error("Refused an asset path that would leave the assets folder: '" + std::string(path) + "'");
    return false;
}

// Returns the first regular file among the path plus each extension, in the given order, so ".png"
// wins over ".jpg". While an answer is cached, a file added or removed since goes unnoticed.
// Callers must vet the path first.
const std::filesystem::path* Assets::existing(std::string_view path, std::initializer_list<const char*> exts) const {
    std::string key(path);
    // The extensions belong to the key because one path may be asked for as sprite, text and
    // sound, each with its own answer.
    for (const char* ext : exts) (key += '\0') += ext;  // no asset path holds a control character
    const auto answer = [](const std::optional<std::filesystem::path>& file) { return file ? &*file : nullptr; };
    if (auto known = files_.find(key); known != files_.end()) return answer(known->second);
    std::optional<std::filesystem::path> found;
    std::error_code ec;
    for (const char* ext : exts) {
        auto file = root_ / (std::string(path) + ext);
        if (std::filesystem::is_regular_file(file, ec)) {
            found = std::move(file);
            break;
        }
    }
    // Points into the cache entry, not at the local `found`, which ends with this call.
    return answer(files_.emplace(std::move(key), std::move(found)).first->second);
}

// The asset path includes the extension. Sizes have their own cache, which `releaseUnusedAssets`
// leaves alone, so a texture made again needs no second header read.
std::shared_ptr<const Texture> Assets::texture(const std::string& assetPath, const std::filesystem::path& file) {
    auto it = textures_.find(assetPath);
    if (it != textures_.end()) return it->second;
    auto size = sizes_.find(assetPath);
    if (size == sizes_.end()) size = sizes_.emplace(assetPath, pngSize(file)).first;
    const auto [w, h] = size->second;
    auto made = std::make_shared<const Texture>(Texture{assetPath, w, h});
    textures_.emplace(assetPath, made);
    return made;
}

bool Assets::hasSprite(std::string_view path) const {
    return isSafePath(path) && existing(path, {".png", ".jpg"}) != nullptr;
}

void Assets::noteMissing(std::string what) {
    // Once the record is full, further names are dropped, which bounds its memory.
    if (missing_.size() < missingLimit) missing_.insert(std::move(what));
}

std::optional<Sprite> Assets::loadSprite(std::string_view path) {
    if (!checked(path)) return std::nullopt;
    const std::filesystem::path* file = existing(path, {".png", ".jpg"});
    if (!file) {
        noteMissing(std::string(path));
        return std::nullopt;
    }
    // The file is the path plus the extension that matched: its name and extension are read off the
    // text, as a sprite set on every tile should not take the path apart each time.
    const std::string& name = file->native();
    // For "/data/ui/gem.png" dot is 12 and start is 9, which gives the name "gem" and the
    // extension ".png".
    const std::size_t dot = name.rfind('.');
    const std::size_t start = name.rfind('/') + 1;  // npos + 1 is 0
    auto tex = texture(std::string(path) + name.substr(dot), *file);
    return Sprite{name.substr(start, dot - start), tex,
                  Rect{0.f, 0.f, static_cast<float>(tex->width), static_cast<float>(tex->height)}};
}

std::optional<Sprite> Assets::loadSprite(std::string_view folder, std::string_view name) {
    // Checked before joining, since afterwards a slash in the name could not be told from one in
    // the folder.
    if (!isSafeName(name)) {
        logging::error("Refused a sprite name that would leave its folder: '" + std::string(name) + "'");
        return std::nullopt;
    }
    return loadSprite(join(folder, name));
}

// Tries an atlas manifest, then a folder with its subfolders, then a single image, and stops at
// the first that exists. A damaged atlas gives an empty list and does not fall through to the
// others.
std::vector<Sprite> Assets::loadAllSprites(std::string_view path) {
    std::vector<Sprite> out;
    if (!checked(path)) return out;
    std::error_code ec;
    if (auto manifest = existing(path, {".atlas.json"})) {
        std::ifstream in(*manifest, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        // The false argument turns exceptions off: bad JSON comes back as a discarded value, which
        // the check below reports.
        auto doc = nlohmann::json::parse(buffer.str(), nullptr, false);
        const auto failed = [&](const std::string& why) {
            logging::error("Atlas '" + std::string(path) + "' is damaged: " + why);
            return std::vector<Sprite>{};
        };
        if (doc.is_discarded() || !doc.is_object()) return failed("not a JSON object");
        auto textureName = doc.value("texture", std::string());
        if (!isSafeName(textureName)) return failed("its texture name is missing or unsafe");
        // The texture lies beside the manifest: for path "ui/icons" and texture "icons.png" this
        // gives "ui/icons.png".
        const auto slash = std::string_view(path).rfind('/');
        const std::string folder = slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
        const std::string texturePath = join(folder, textureName);
        auto tex = texture(texturePath, root_ / texturePath);
        auto sprites = doc.find("sprites");
        if (sprites == doc.end() || !sprites->is_array()) return failed("it has no sprite list");
        for (auto& s : *sprites) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                logging::warn("Atlas '" + std::string(path) + "': a sprite without a name was skipped");
                continue;
            }
            // A missing or non-numeric field counts as 0, so the sprite is kept.
            auto number = [&](const char* k) { return s.contains(k) && s[k].is_number() ? s[k].get<float>() : 0.f; };
            out.push_back(Sprite{s["name"].get<std::string>(), tex, Rect{number("x"), number("y"), number("width"), number("height")}});
        }
        return out;
    }
    const auto folder = root_ / std::string(path);
    if (std::filesystem::is_directory(folder, ec)) {
        std::vector<std::filesystem::path> files;
        // With the error_code forms a failed step ends the walk instead of throwing, and the files
        // found so far are still used.
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec) && isImage(it->path())) files.push_back(it->path());
        }
        // Directory order is unspecified; sorting gives the sprites a repeatable order.
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            // Taken relative to the root to match the keys `loadSprite` builds, such as
            // "ui/gem.png", so both share one texture.
            const std::string assetPath = std::filesystem::relative(f, root_, ec).generic_string();
            auto tex = texture(assetPath, f);
            out.push_back(Sprite{f.stem().string(), tex,
                                 Rect{0.f, 0.f, static_cast<float>(tex->width), static_cast<float>(tex->height)}});
        }
        return out;
    }
    if (existing(path, {".png", ".jpg"}) != nullptr) {
        // The lookup above has just cached this file and the path is already vetted, so the result
        // holds a value.
        out.push_back(*loadSprite(path));
    } else {
        noteMissing(std::string(path));
    }
    return out;
}

std::optional<std::string> Assets::loadText(std::string_view path) {
    if (!checked(path)) return std::nullopt;
    // The empty extension comes first, so a file with the exact name wins over ".txt" and ".json".
    // An empty file gives an empty string, not none.
    auto file = existing(path, {"", ".txt", ".json"});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (!in && !in.eof()) {
        logging::error("Text asset '" + std::string(path) + "' could not be read");
        return std::nullopt;
    }
    return buffer.str();
}

std::optional<std::string> Assets::loadText(std::string_view folder, std::string_view name) {
    if (!isSafeName(name)) {
        logging::error("Refused a text asset name that would leave its folder: '" + std::string(name) + "'");
        return std::nullopt;
    }
    return loadText(join(folder, name));
}

// Each early return hands back a clip with its path and name but without setting `hasData`; only a
// header that passes every check gets that far.
std::shared_ptr<AudioClip> Assets::loadAudioClip(std::string_view path) {
    auto clip = std::make_shared<AudioClip>();
    clip->path = std::string(path);
    const auto slash = std::string_view(path).rfind('/');
    clip->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (!checked(path)) return clip;
    auto file = existing(path, {".wav"});
    if (!file) {
        logging::warn("Sound '" + std::string(path) + "' has no file in the assets folder; it plays silently");
        return clip;
    }
    std::ifstream in(*file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    in.read(reinterpret_cast<char*>(riff.data()), riff.size());
    // Bytes 4 to 7 hold the RIFF size, which is not checked.
    if (!in || std::string(riff.begin(), riff.begin() + 4) != "RIFF" || std::string(riff.begin() + 8, riff.end()) != "WAVE") {
        logging::warn("Sound '" + std::string(path) + "' is not a readable WAVE file; it plays silently");
        return clip;
    }
    bool haveFormat = false;
    std::uint32_t dataSize = 0;
    bool haveData = false;
    // Stops at the "data" chunk, so the format chunk has to come before it. The cap of 64 chunks
    // bounds the work on a damaged file.
    for (int guard = 0; guard < 64 && in && !haveData; ++guard) {
        std::array<unsigned char, 8> chunk{};
        in.read(reinterpret_cast<char*>(chunk.data()), chunk.size());
        if (!in) break;
        const std::string id(chunk.begin(), chunk.begin() + 4);
        const std::uint32_t size = littleEndian32(&chunk[4]);
        if (id == "fmt " && size >= 16) {
            std::array<unsigned char, 16> fmt{};
            in.read(reinterpret_cast<char*>(fmt.data()), fmt.size());
            clip->channels = littleEndian16(&fmt[2]);
            clip->sampleRate = static_cast<int>(littleEndian32(&fmt[4]));
            clip->bitsPerSample = littleEndian16(&fmt[14]);
            haveFormat = in.good();
            // Skips the rest of a longer format chunk plus the pad byte that follows an odd size:
            // 18 skips 2 more bytes, and an unknown chunk of 5 skips 6.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            dataSize = size;
            haveData = true;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    // At 44100 Hz, 2 channels and 16 bits this is 176400, so 352800 data bytes last 2 seconds.
    // Fewer than 8 bits gives 0, which is turned away below before the division.
    const long long bytesPerSecond =
        static_cast<long long>(clip->sampleRate) * clip->channels * (clip->bitsPerSample / 8);
    if (!haveFormat || !haveData || bytesPerSecond <= 0) {
        logging::warn("Sound '" + std::string(path) + "' has a damaged WAVE header; it plays silently");
        // Clears the half-read format so that the clip does not carry numbers from a damaged
        // header.
        clip->channels = clip->sampleRate = clip->bitsPerSample = 0;
        return clip;
    }
    clip->hasData = true;
    clip->file = *file;
    clip->length = static_cast<float>(static_cast<double>(dataSize) / static_cast<double>(bytesPerSecond));
    return clip;
}

int Assets::releaseUnusedAssets() {
    int released = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means the cache holds the last reference. `erase` returns the next entry,
        // so the loop steps on by itself only when it keeps one.
        if (it->second.use_count() == 1) {
            it = textures_.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

}  // namespace engine
