#pragma once
// The quest requests. Every answer is published on questServiceResponseSignal(); each operation's
// promise carries the answer to that request only, so a list fetch and a claim in flight together
// never take each other's answer.

#include <string>

#include "common/LegacyService.h"

namespace com::tarnwickgames::quests {

class IQuestService {
public:
    virtual ~IQuestService() = default;
    virtual common::LegacyServiceResponseSignal& questServiceResponseSignal() = 0;
    // "PlayerQuests" with "gameName".
    virtual common::LegacyPromise GetQuests() = 0;
    // "ClaimQuestReward" with "questId", then "gameName".
    virtual common::LegacyPromise GetQuestReward(const std::string& questId) = 0;
    // Whether the latest answer reported no errors (false before any).
    virtual bool lastSucceeded() const = 0;
};

}  // namespace com::tarnwickgames::quests
