#pragma once
// The host of the first-generation mediator's timed routines and per-frame work, on the board's object:
// stopping its routines stops every wait, countdown and delay of the mediator and nothing of the board.

#include <functional>
#include <vector>

#include "engine/Behaviour.h"

namespace com::tarnwickgames::game {

class GamePlayRoutines : public engine::Behaviour {
public:
    GamePlayRoutines() = default;
    GamePlayRoutines(const GamePlayRoutines&) = delete;

    std::function<void()> OnUpdate;          // every frame
    std::function<void(bool)> OnPause;       // the application paused (true) or resumed (false)

    // Starts the routine, or keeps it until this host is enabled (a mediator registers while its board
    // is still waking).
    void run(engine::Routine routine) {
        if (isActiveAndEnabled()) startRoutine(std::move(routine));
        else pending_.push_back(std::move(routine));
    }

protected:
    void onEnable() override {
        auto pending = std::move(pending_);
        pending_.clear();
        for (auto& routine : pending) startRoutine(std::move(routine));
    }
    void update() override {
        if (auto callback = OnUpdate) callback();
    }
    void onApplicationPause(bool paused) override {
        if (auto callback = OnPause) callback(paused);
    }

private:
    std::vector<engine::Routine> pending_;
};

}  // namespace com::tarnwickgames::game
