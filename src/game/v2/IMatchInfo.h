#pragma once
// The live match model: one shared instance for the whole run.

namespace com::tarnwickgames::game::v2 {

class IMatchInfo {
public:
    virtual ~IMatchInfo() = default;
};

class MatchInfo : public IMatchInfo {};

}  // namespace com::tarnwickgames::game::v2
