// Fuzzes the readers of the client's files read at start. The first byte picks the file, the rest is
// its content, written to a scratch folder: the preferences store, or the key store's key file. A
// damaged file must be set aside and the reader must come up anyway.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "device/KeyStore.h"
#include "engine/SafeFile.h"
#include "engine/Preferences.h"
#include "log/Log.h"

namespace {

std::filesystem::path scratch;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    logging::setConsoleLevel(logging::Level::Silent);  // a damaged file is no news here
    char name[] = "/tmp/stumpwell-fuzz-XXXXXX";
    if (::mkdtemp(name) == nullptr) std::abort();
    scratch = name;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view content(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::error_code ec;
    std::filesystem::remove_all(scratch / "run", ec);
    std::filesystem::create_directories(scratch / "run", ec);
    if (data[0] % 2 == 0) {
        if (!engine::writeFileDurably(scratch / "run" / "preferences.json", content)) std::abort();
        const engine::Preferences prefs(scratch / "run");
        (void)prefs.getInt("IsSpinner");
        (void)prefs.getFloat("Music_volume");
        (void)prefs.getString("isDeckTutorial");
    } else {
        if (!engine::writeFileDurably(scratch / "run" / "stumpwell.key", content)) std::abort();
        device::KeyStore store(scratch / "run");
        if (!store.key()) std::abort();  // a damaged key is replaced, never fatal
    }
    return 0;
}
