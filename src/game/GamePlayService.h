#pragma once
// The match service (see IGamePlayService): builds each request with its event key and attributes and
// hands every answer to its own caller and to the response signal it answers on.

#include <memory>
#include <string>

#include "backend/Client.h"
#include "common/v2/BaseService.h"
#include "game/IGamePlayService.h"
#include "ioc/Injector.h"

namespace com::tarnwickgames::game {

class GamePlayService : public IGamePlayService {
public:
    void inject(ioc::Injector& in);

    std::shared_ptr<common::LegacyServiceResponseSignal> serviceResponseSignal() const override;
    void setServiceResponseSignal(std::shared_ptr<common::LegacyServiceResponseSignal> signal) override;
    std::shared_ptr<common::LegacyServiceResponseSignal> FinishMatchResponseSignal() const override;
    void setFinishMatchResponseSignal(std::shared_ptr<common::LegacyServiceResponseSignal> signal) override;
    std::shared_ptr<ReadyForGameResponseSignal> readyForGameResponseSignal() const override;
    void setReadyForGameResponseSignal(std::shared_ptr<ReadyForGameResponseSignal> signal) override;
    std::shared_ptr<common::LegacyServiceResponseSignal> CheckForGameResponeSignal() const override;
    void setCheckForGameResponeSignal(std::shared_ptr<common::LegacyServiceResponseSignal> signal) override;

    common::LegacyPromise PlayCard(const std::string& cardName, const std::string& challengeId,
                                   bool isHintUsed) override;
    common::LegacyPromise GetScoreCard(const std::string& challengeId) override;
    common::LegacyPromise FinishMatch(const std::string& challengeId, int turncount) override;
    common::LegacyPromise GetLostTurnData(const std::string& challengeId, int currentTurn) override;
    common::LegacyPromise ReadyForGame(const std::string& challengeId) override;
    CompletionPromise EmojiChat(const std::string& challengeId, const std::string& emoji) override;
    CompletionPromise CheckMatchStatus(const std::string& challengeId) override;
    common::LegacyPromise MatchSummaryFriendRequest(const std::string& name) override;
    common::LegacyPromise GetListOfFriends() override;

private:
    // Sends `request`; the answer (FAILURE with `failure`'s document, or with no document when it could
    // not be sent) completes the returned promise and is published on `publishOn`.
    common::LegacyPromise send(backend::Request request, common::v2::FailureDocument failure,
                               const std::shared_ptr<common::LegacyServiceResponseSignal>& publishOn);
    // Sends `request`; any answer completes the returned promise and raises `publishOn`.
    CompletionPromise sendWithoutStatus(backend::Request request,
                                        const std::shared_ptr<ReadyForGameResponseSignal>& publishOn);

    std::shared_ptr<backend::Client> client_;
    std::shared_ptr<common::LegacyServiceResponseSignal> serviceResponseSignal_ =
        std::make_shared<common::LegacyServiceResponseSignal>();
    std::shared_ptr<common::LegacyServiceResponseSignal> finishMatchResponseSignal_ =
        std::make_shared<common::LegacyServiceResponseSignal>();
    std::shared_ptr<ReadyForGameResponseSignal> readyForGameResponseSignal_ =
        std::make_shared<ReadyForGameResponseSignal>();
    std::shared_ptr<common::LegacyServiceResponseSignal> checkForGameResponseSignal_ =
        std::make_shared<common::LegacyServiceResponseSignal>();
};

}  // namespace com::tarnwickgames::game
