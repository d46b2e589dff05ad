#pragma once
// One simulated player of the load tool: registers, asks for a match, calls the toss, picks a job when
// it won it, says it is ready and plays the first card of its hand whenever the turn is its own, then
// asks for the next match; through a backend client of its own, as a real client would.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TimedTransport.h"
#include "backend/Client.h"
#include "backend/PushListeners.h"
#include "backend/PushMessage.h"

namespace load {

class SimulatedPlayer {
public:
    SimulatedPlayer(std::string name, std::shared_ptr<TimedTransport> transport, const std::filesystem::path& folder);

    void start();
    void update() { client_.update(); }

    TimedTransport& transport() { return *transport_; }
    int answers() const { return answers_; }
    int errors() const { return errors_; }
    int matches() const { return matches_; }

private:
    void send(backend::Request request);
    void onPush(const backend::PushMessage& message);
    void lookForMatch();
    void playFrom(const backend::Document& record);

    std::string name_;
    std::shared_ptr<TimedTransport> transport_;
    backend::PushListeners pushes_;
    backend::Client client_;
    std::vector<backend::PushListeners::List::Membership> memberships_;
    std::string playerId_;
    std::string challengeId_;
    std::vector<std::string> firstHand_;
    bool bowler_ = false;
    int answers_ = 0;
    int errors_ = 0;
    int matches_ = 0;
};

}  // namespace load
