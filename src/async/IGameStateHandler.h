#pragma once
// The application state: LoginState from start-up until the scene loader finishes, then GameState.

#include "gamemodels/States.h"

namespace com::tarnwickgames::async {

class IGameStateHandler {
public:
    virtual ~IGameStateHandler() = default;
    virtual gamemodels::States CurrentState() const = 0;
    virtual void SetState(gamemodels::States newState) = 0;
};

class GameStateHandler : public IGameStateHandler {
public:
    gamemodels::States CurrentState() const override { return state_; }
    void SetState(gamemodels::States newState) override { state_ = newState; }

private:
    gamemodels::States state_ = gamemodels::States::LoginState;
};

}  // namespace com::tarnwickgames::async
