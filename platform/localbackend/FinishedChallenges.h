#pragma once
// Retirement of finished challenges. A finished challenge stays in state "challenges" for the reads
// that come late after its result ("GetScoreCard", "FinishMatch", "CheckMatchStatus", the result
// screens), and the achievements watcher announces it; after that only the newest few of each
// player are kept, so the backend's state (and its saved file) does not grow with every match.
// The players' records and statistics are untouched. Finished challenges are listed in finish
// order in state "finishedChallenges".

#include <cstddef>
#include <string>

namespace localbackend {

class LocalBackend;

// How many finished challenges of each human player are kept.
inline constexpr std::size_t finishedChallengesKept = 4;

// Notes that challenge `challengeId` has just finished (a second note of the same one is ignored).
void noteFinishedChallenge(LocalBackend& backend, const std::string& challengeId);

// Removes the finished challenges that are not among the newest `keepPerPlayer` of any of their
// human seats; returns how many were removed. Finished challenges not listed yet (a state saved
// before the list existed) are listed first, oldest id first.
std::size_t retireFinishedChallenges(LocalBackend& backend, std::size_t keepPerPlayer = finishedChallengesKept);

}  // namespace localbackend
