// Fuzzes the embedded backend's request handling: the input is a JSON array of requests in their
// saved form (see backend::requestFromJson), sent in order over one connection of a backend kept
// for the whole run, with a step of backend time after each. Whatever arrives, the backend answers
// every request and neither crashes nor throws.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ScratchFolder.h"
#include "backend/RequestCodec.h"
#include "backend/Transport.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace {

// Counts what comes back; answers are not otherwise looked at.
class CountingSink : public backend::TransportSink {
public:
    void deliverAnswer(const backend::RequestId&, backend::Document) override { ++answers; }
    void deliverPush(backend::PushMessage) override {}
    int answers = 0;
};

std::unique_ptr<localbackend::LocalBackend> server;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    logging::setConsoleLevel(logging::Level::Silent);
    const std::filesystem::path folder = makeScratchFolder();
    server = std::make_unique<localbackend::LocalBackend>(localbackend::LocalBackendSettings{
        .dataFolder = folder, .passwordHashing = localbackend::PasswordHasher::Strength::Minimal});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!input.is_array()) return 0;
    auto connection = server->connect();
    CountingSink sink;
    connection->attach(&sink);
    int sent = 0;
    for (const auto& item : input) {
        auto request = backend::requestFromJson(item);
        if (!request) continue;
        connection->send(*request);
        ++sent;
        server->advance(1.0);
    }
    if (sink.answers != sent) std::abort();  // every request gets its answer
    return 0;
}
