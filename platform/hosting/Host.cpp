/*
 * Wires up the device services, a backend client and either an embedded backend or a supplied
 * transport, then drives them frame by frame. server_ and transport_ are alternatives: start fills
 * one of them, and update and pace act on whichever is set. The client is made last because it
 * needs both the transport and the device's key.
 */
#include "hosting/Host.h"

#include "engine/Application.h"
#include "engine/Runtime.h"
#include "log/Log.h"

namespace hosting {

Host::~Host() {
    // The client detaches from its transport before the backend behind it goes.
    client_.reset();
    transport_.reset();
    server_.reset();
}

void Host::start(const HostSettings& settings, std::shared_ptr<backend::Transport> transport) {
    // started() looks at client_, which is assigned last, so a start that threw on the way does
    // not count and can be repeated.
    if (started()) {
        logging::warn("the host is already started");
        return;
    }
    const bool lockstep = settings.backendThreading == localbackend::Threading::Lockstep;
    device_ =
        std::make_shared<device::Device>(device::DeviceSettings{settings.dataFolder, settings.keyFolder, lockstep});
    if (!transport) {
        server_ = std::make_unique<localbackend::BackendThread>(
            localbackend::LocalBackendSettings{.dataFolder = settings.backendFolder,
                                               .passwordHashing = settings.passwordHashing},
            settings.backendThreading);
        transport = server_->connect();
    } else {
        // A copy is kept because the pointer itself is moved into the client below; it stays null
        // with the embedded backend, which also switches off the link check in update.
        transport_ = transport;
        transport->keepSession(settings.dataFolder / sessionFileName, device_->keyStore.key());
    }
    client_ = std::make_shared<backend::Client>(
        backend::ClientSettings{
            .dataFolder = settings.dataFolder, .apiStage = settings.apiStage, .waitForSaves = lockstep},
        std::move(transport), device_->keyStore.key());
}

void Host::update() {
    if (server_) {
        // Unscaled time keeps the backend's clock running while a time scale of 0 pauses the game.
        server_->advance(runtime_.time().unscaledDeltaTime());
        server_->deliver();
    }
    if (client_) client_->update();
    // Over a network the device's reachability is the link's: the connectivity watch and the match's
    // reconnection hear it drop and come back.
    if (transport_ && client_ && client_->isAvailable() != linkUp_) {
        // linkUp_ begins as true, so a client that is unavailable on the first update is reported
        // once as NotReachable, and after that only changes are passed on.
        linkUp_ = client_->isAvailable();
        runtime_.application().setInternetReachability(linkUp_ ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                               : engine::NetworkReachability::NotReachable);
    }
}

void Host::pace() {
    if (client_) client_->awaitSaves();
    if (server_) server_->pace();
    if (transport_) transport_->pace(runtime_.time().unscaledTime());
}

}  // namespace hosting
