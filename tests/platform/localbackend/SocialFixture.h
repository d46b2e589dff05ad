/*
 * Runs a backend in the test's own process and moves it and its clients by hand, so nothing
 * happens between two calls of the fixture. join() finds or makes a player and gives it a new
 * client through connect(), whose callbacks append each push to that player's `received`. call()
 * and wait() then update all connected clients, which is when answers and pushes arrive. start()
 * can be called again as a restart over the same data folder; it drops the clients, so players
 * have to join or connect again before they send.
 */
#pragma once
// Several players on one embedded backend, each with a client of its own that records its pushes.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "backend/Client.h"
#include "localbackend/LocalBackend.h"

class SocialFixture : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the memberships go before the push lists they
    // joined, and the client before the listeners its settings point to.
    struct Player {
        std::string email;
        TempFolder folder;
        backend::PushListeners pushes;
        std::unique_ptr<backend::Client> client;
        std::vector<backend::PushMessage> received;
        std::vector<backend::PushListeners::List::Membership> memberships;
    };

    SocialFixture() { start(); }

    void start() {
        // Clients hold connections made by the server, so they go first. On the first call there
        // are neither players nor a server, and both steps do nothing.
        for (auto& p : players) p->client.reset();
        server.reset();
        localbackend::LocalBackendSettings settings;
        settings.dataFolder = serverFolder.path();
        // The cheapest hashing, since tests sign up many players.
        settings.passwordHashing = localbackend::PasswordHasher::Strength::Minimal;
        server = std::make_unique<localbackend::LocalBackend>(settings);
    }

    // A client for `email`; registers the account the first time (or signs in again).
    Player& join(const std::string& email, const std::string& type = "STORES_FREE_PLAYER") {
        Player* player = find(email);
        if (player == nullptr) {
            // Each player has its own allocation, so its address stays the same while the vector
            // grows; the callbacks made in connect() hold a reference to it.
            players.push_back(std::make_unique<Player>());
            player = players.back().get();
            player->email = email;
        }
        connect(*player);
        // The display name is the part before the '@'; without one, find() gives npos and substr()
        // keeps the whole text.
        auto answer = call(*player, backend::Request::registration(email, "s3cret-pass", email.substr(0, email.find('@')))
                                        .with("gamecode", "Cricket")
                                        .with("type", type)
                                        .with("emailId", email)
                                        .markDurable());
        // An account from an earlier join() cannot be registered again, so the player signs in
        // instead.
        if (answer.hasErrors()) {
            call(*player, backend::Request::authentication(email, "s3cret-pass").with("gamecode", "Cricket").markDurable());
        }
        return *player;
    }

    void connect(Player& player) {
        player.client.reset();
        // Joins from an earlier connect() are dropped first, or each push would be recorded twice.
        player.memberships.clear();
        backend::ClientSettings settings;
        settings.dataFolder = player.folder.path();
        settings.pushListeners = &player.pushes;
        player.client = std::make_unique<backend::Client>(settings, server->connect(), key);
        for (auto kind : {backend::PushKind::ScriptMessage, backend::PushKind::ChallengeStarted}) {
            player.memberships.push_back(
                player.pushes.list(kind).join([&player](const backend::PushMessage& m) { player.received.push_back(m); }));
        }
    }

    Player* find(const std::string& email) {
        for (auto& p : players) {
            if (p->email == email) return p.get();
        }
        return nullptr;
    }

    backend::Response call(Player& player, backend::Request request) {
        std::optional<backend::Response> answer;
        player.client->send(std::move(request), [&](const backend::Response& r) { answer = r; });
        // All clients are updated, not just the sender's, so pushes the request caused for others
        // arrive before this returns. The answer has to come in this one round; otherwise the test
        // fails and a "not sent" response is returned.
        for (auto& p : players) {
            if (p->client) p->client->update();
        }
        EXPECT_TRUE(answer) << "no answer within one update";
        return answer.value_or(backend::Response::notSent("none"));
    }

    // A friend event with its one name attribute; the script data of the answer.
    nlohmann::json act(Player& player, const std::string& key, const std::string& attribute, const std::string& name) {
        auto request = backend::Request::event(key);
        // An empty attribute name means the event takes no player name.
        if (!attribute.empty()) request.with(attribute, name);
        request.with("gameCode", "Cricket");
        const auto answer = call(player, std::move(request));
        return answer.scriptData().value();
    }

    // Moves backend time on and delivers what it pushed.
    void wait(double seconds) {
        // Time moves in quarter seconds and is rounded up to a whole step: wait(0.3) takes two, so
        // 0.5 seconds pass. Updating after each step delivers pushes close to the time they were
        // made.
        for (double t = 0; t < seconds; t += 0.25) {
            server->advance(0.25);
            for (auto& p : players) {
                if (p->client) p->client->update();
            }
        }
    }

    // The data of `player`'s script pushes that hold `key`.
    std::vector<backend::Document> notices(const Player& player, const std::string& key) const {
        std::vector<backend::Document> out;
        for (const auto& m : player.received) {
            // `received` also holds challenge pushes, so the kind is checked as well as the key.
            if (m.kind() == backend::PushKind::ScriptMessage && m.data().has(key)) out.push_back(m.data());
        }
        return out;
    }

    nlohmann::json friends(Player& player) { return act(player, "GetFriendsData", "", ""); }

    TempFolder serverFolder;
    device::SecretKey key = device::SecretKey::generate();
    std::unique_ptr<localbackend::LocalBackend> server;
    // Declared last and so destroyed first: the clients are gone before the server, and the server
    // before its folder.
    std::vector<std::unique_ptr<Player>> players;
};
