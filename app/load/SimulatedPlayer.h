#pragma once
// One simulated player of the load tool: registers, asks for a match, calls the toss, picks a job when
// it won it, says it is ready and plays the first card of its hand whenever the turn is its own, then
// asks for the next match; through a backend client of its own, as a real client would. With a think
// time it waits about that long (half to one and a half times it) before each move, as a person would.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "TimedTransport.h"
#include "backend/Client.h"
#include "backend/PushListeners.h"
#include "backend/PushMessage.h"

namespace load {

class SimulatedPlayer {
public:
    SimulatedPlayer(std::string name, std::shared_ptr<TimedTransport> transport, const std::filesystem::path& folder,
                    std::chrono::milliseconds thinkTime, unsigned seed);

    void start();
    // Delivers what arrived and makes the moves whose think time is over.
    void update();

    TimedTransport& transport() { return *transport_; }
    int answers() const { return answers_; }
    int errors() const { return errors_; }
    int matches() const { return matches_; }

private:
    void send(backend::Request request);
    void sendNow(backend::Request request);
    void onPush(const backend::PushMessage& message);
    void lookForMatch();
    void playFrom(const backend::Document& record);

    struct Move {
        std::chrono::steady_clock::time_point due;
        backend::Request request;
    };

    std::string name_;
    std::chrono::milliseconds thinkTime_;
    std::mt19937 random_;
    std::vector<Move> moves_;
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
