#pragma once
// The quests module's signals, shared by every context.

#include <vector>

#include "gamemodels/Rewards.h"
#include "ioc/Signal.h"
#include "quests/Quest.h"

namespace com::tarnwickgames::quests {

// Asks for the quest list: starts QuestCommand.
struct GetQuestSignal : ioc::Signal<> {};
// The quest table of a successful list answer.
struct QuestDataSignal : ioc::Signal<QuestTable> {};
// A row's claim button was pressed for this quest.
struct GetClaimQuestSignal : ioc::Signal<Quest> {};
// Claims the quest's rewards: starts ClaimQuestCommand.
struct GetQuestRewardSignal : ioc::Signal<Quest> {};
// The rewards of a successful claim answer.
struct QuestRewardDataSignal : ioc::Signal<std::vector<gamemodels::Rewards>> {};

}  // namespace com::tarnwickgames::quests
