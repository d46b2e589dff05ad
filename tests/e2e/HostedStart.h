#pragma once
// One start of the client on a folder, as the app makes it but without scenes: the engine runtime
// and the host (its device services, backend client and embedded backend, in lockstep).

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "backend/Request.h"
#include "backend/Response.h"
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "hosting/Host.h"
#include "localbackend/PasswordHasher.h"

namespace e2e {

class HostedStart {
public:
    explicit HostedStart(const std::filesystem::path& root) {
        runtime_.application().setPersistentDataPath(root / "data");
        std::filesystem::create_directories(root / "data");
        host().start({.dataFolder = root / "data",
                      .keyFolder = root / "keys",
                      .backendFolder = root / "server",
                      .passwordHashing = localbackend::PasswordHasher::Strength::Minimal});
    }
    hosting::Host& host() { return runtime_.service<hosting::Host>(); }
    engine::Runtime& runtime() { return runtime_; }

    // Sends `request` and runs frames until its answer is in; the answer.
    std::optional<backend::Response> answer(backend::Request request) {
        std::optional<backend::Response> answer;
        host().client()->send(std::move(request), [&](const backend::Response& r) { answer = r; });
        for (int i = 0; i < 600 && !answer; ++i) runtime_.step(1.f / 60.f);
        EXPECT_TRUE(answer);
        return answer;
    }
    // Sends `request` and runs frames until its answer is in; the player id of a sign-in answer.
    std::optional<std::string> exchange(backend::Request request) {
        const auto got = answer(std::move(request));
        if (!got || got->hasErrors()) return std::nullopt;
        return got->userId();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime_.step(1.f / 60.f);
    }

private:
    engine::Runtime runtime_;
};

}  // namespace e2e
