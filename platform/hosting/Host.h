#pragma once
// What the app plugs into the engine: the device services, the backend client and, by default,
// the embedded backend it talks to. Installed as a runtime service, so every frame delivers the
// backend's answers and pushes on the main thread.
//
//   auto& host = runtime.service<hosting::Host>();
//   host.start({.dataFolder = data, .keyFolder = keys, .backendFolder = server});

#include <filesystem>
#include <memory>

#include "backend/Client.h"
#include "backend/Transport.h"
#include "device/Device.h"
#include "engine/RuntimeService.h"
#include "localbackend/BackendThread.h"
#include "localbackend/LocalBackend.h"

namespace engine {
class Runtime;
}

namespace hosting {

struct HostSettings {
    std::filesystem::path dataFolder;     // the application's persistent data folder
    std::filesystem::path keyFolder;      // the protected key store, apart from the data folder
    std::filesystem::path backendFolder;  // the embedded backend's own folder
    std::string apiStage = "live";
    localbackend::PasswordHasher::Strength passwordHashing = localbackend::PasswordHasher::Strength::Interactive;
    // The embedded backend runs on a thread of its own; in lockstep each frame waits for it (and each
    // durable send for its file), so a run repeats exactly and tests may read it between frames (the
    // app ships it free).
    localbackend::Threading backendThreading = localbackend::Threading::Lockstep;
};

class Host : public engine::RuntimeService {
public:
    // The file in the data folder where a transport to a backend server keeps its session, sealed with
    // the device key, so the next run is signed in without the credentials.
    static constexpr const char* sessionFileName = "session.qvd";

    explicit Host(engine::Runtime& runtime) : runtime_(runtime) {}
    ~Host() override;

    // Brings up the device services and the client. Without `transport` the client talks to a
    // new embedded backend in settings.backendFolder; with one, it is told where to keep its session. Throws localbackend::StorageError when the
    // backend's storage cannot be read.
    void start(const HostSettings& settings, std::shared_ptr<backend::Transport> transport = nullptr);
    bool started() const { return client_ != nullptr; }

    std::shared_ptr<backend::Client> client() const { return client_; }
    std::shared_ptr<device::Device> device() const { return device_; }
    // The embedded backend, when the client talks to it. Read or change it directly only between
    // frames in lockstep; otherwise through backendThread()->call().
    localbackend::LocalBackend* localBackend() const { return server_ ? &server_->backend() : nullptr; }
    localbackend::BackendThread* backendThread() const { return server_.get(); }

    // Each frame: the backend's clock moves on, then the answers and pushes that came back are delivered.
    void update() override;
    // Between two frames of a loop that no display paces: waits until the work posted before is done,
    // as it would be within one frame at real time (the files of durable requests on disk, the embedded
    // backend's answers, pushes and due tasks; see BackendThread::pace), so game time never outruns it.
    // The frame itself never waits.
    void pace();

private:
    engine::Runtime& runtime_;
    std::shared_ptr<device::Device> device_;
    std::unique_ptr<localbackend::BackendThread> server_;
    std::shared_ptr<backend::Transport> transport_;  // a backend elsewhere; none for the embedded one
    std::shared_ptr<backend::Client> client_;
    bool linkUp_ = true;  // as last told to the device's reachability
};

}  // namespace hosting
