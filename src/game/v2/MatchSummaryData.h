#pragma once
// The match-end data of the won, lost and drawn pushes: earnings, key moments, rewards and the new
// header values; the two score summaries are filled by the client.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "game/v2/HudData.h"
#include "game/v2/KeyMoment.h"
#include "game/v2/Reward.h"
#include "game/v2/ScoreSummary.h"
#include "game/v2/Winner.h"

namespace com::tarnwickgames::game::v2 {

struct MatchSummaryData {
    int gold = 0;                         // "gold"
    int xp = 0;                           // "xp"
    std::vector<KeyMoment> keyMoments;    // "keyMoment"
    Reward reward;                        // "rewardData"
    std::optional<bool> matchInterrupt;   // "matchInterrupted"
    HudData hud;                          // "HUD"
    ScoreSummary playerSummary;           // filled locally: own name and score
    ScoreSummary opponentSummary;         // filled locally: opponent's name and score

    // Reads the members by wire name; absent ones keep their defaults, unknown ones (the margins of the
    // won and lost pushes, for instance) are ignored. On a member of the wrong type at any depth returns
    // nothing and writes its path ("rewardData.CARD_DETAILS[1]: ...") to `error`, or logs it when `error`
    // is null.
    static std::optional<MatchSummaryData> fromJson(const backend::JsonValue& j, std::string* error = nullptr);

    // What the backend's "matchInterrupted" says about the result `winner`, for the result screens; empty
    // for a match played to its end.
    std::string interruptionNote(Winner winner) const;

    bool operator==(const MatchSummaryData&) const = default;
};

}  // namespace com::tarnwickgames::game::v2
