/*
 * Starts an embedded backend before each test body and lets derived tests talk to it through one
 * client. The folders and the key belong to the fixture and outlast both, so calling startBackend
 * or startClient again acts as a restart on the same data. A test calls startClient first, then
 * registers or logs in, and sends everything through call().
 */
#pragma once
// A client on the embedded backend, each with a fresh folder, and helpers to send and wait.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "TempFolder.h"
#include "backend/Client.h"
#include "localbackend/LocalBackend.h"

class BackendFixture : public ::testing::Test {
protected:
    // Runs before a derived SetUp; `client` stays null until startClient.
    BackendFixture() { startBackend(); }

    void startBackend() {
        // The client goes before the server it is connected to, and the old server before a new
        // one opens the same folder. Callers need startClient again afterwards.
        client.reset();
        server.reset();
        localbackend::LocalBackendSettings settings;
        settings.dataFolder = serverFolder.path();
        settings.passwordHashing = localbackend::PasswordHasher::Strength::Minimal;
        server = std::make_unique<localbackend::LocalBackend>(settings);
    }

    // Stops the backend and removes its stored state (the settings stay).
    void removeBackendState() {
        // Both must be closed before their files are removed.
        client.reset();
        server.reset();
        // The state file and SQLite's two side files; remove() just returns false for one that
        // does not exist.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(serverFolder / (std::string(localbackend::StateStore::fileName) + suffix));
        }
        startBackend();
    }

    // A new client on the same data folder (the old one is gone, as after a kill).
    backend::Client& startClient(bool online = true) {
        // The old client ends first, so two never work on the folder at once.
        client.reset();
        backend::ClientSettings settings;
        settings.dataFolder = clientFolder.path();
        settings.online = online;
        settings.pushListeners = &pushes;
        client = std::make_unique<backend::Client>(settings, server->connect(), key);
        // The reference holds until the next startClient, startBackend or removeBackendState.
        return *client;
    }

    // Sends `request` and returns its answer after one frame update.
    backend::Response call(backend::Request request) {
        std::optional<backend::Response> answer;
        client->send(std::move(request), [&](const backend::Response& r) { answer = r; });
        // The answer has to arrive within this single update, which runs the callback above.
        client->update();
        EXPECT_TRUE(answer) << "no answer within one update";
        // The expectation does not end the test, so a missing answer becomes a not-sent response
        // that the caller can still inspect.
        return answer.value_or(backend::Response::notSent("none"));
    }

    backend::Response login(const std::string& user, const std::string& password, const std::string& token = "") {
        return call(backend::Request::authentication(user, password)
                        .with("deviceOS", "FCM")
                        .with("gamecode", "Cricket")
                        .with("pushRegistrationId", token)
                        .markDurable());
    }

    // The user name also serves as the email, and each account registers with the same device id.
    backend::Response registerAccount(const std::string& user, const std::string& password) {
        return call(backend::Request::registration(user, password, user)
                        .with("gamecode", "Cricket")
                        .with("redeemcode", "")
                        .with("deviceId", "device-1")
                        .with("appVersion", "0.1.0")
                        .with("type", "STORES_FREE_PLAYER")
                        .with("emailId", user)
                        .markDurable());
    }

    backend::Response playerInfo() {
        return call(backend::Request::event("GetPlayerInfo").with("gamecode", "Cricket").markDurable());
    }

    // Members are destroyed in reverse order: client, server, then the listeners the client points
    // to, and the folders last. Keep this order when adding members.
    TempFolder clientFolder;
    TempFolder serverFolder;
    device::SecretKey key = device::SecretKey::generate();
    backend::PushListeners pushes;
    std::unique_ptr<localbackend::LocalBackend> server;
    std::unique_ptr<backend::Client> client;
};
