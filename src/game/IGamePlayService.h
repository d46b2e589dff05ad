#pragma once
// The first-generation match service. The first-generation match context binds it; the root does not.

namespace com::tarnwickgames::game {

class IGamePlayService {
public:
    virtual ~IGamePlayService() = default;
};

}  // namespace com::tarnwickgames::game
