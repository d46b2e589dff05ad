#pragma once
// The matchmaking requests over the backend client (see IMatchMakingService).

#include <memory>
#include <string>
#include <string_view>

#include "backend/Client.h"
#include "gamemodels/IMatchData.h"
#include "ioc/Injector.h"
#include "matchmaking/IMatchMakingService.h"

namespace com::tarnwickgames::matchmaking {

class MatchMakingService : public IMatchMakingService {
public:
    // Integer preference: 1 on the toss winner's device, 0 on the loser's.
    static constexpr std::string_view IsWinnerKey = "isWinner";

    void inject(ioc::Injector& in);
    // Runs Initialize once the injector has filled the service.
    void postConstruct() { Initialize(); }
    // Creates the three response signals (those not created yet).
    void Initialize();

    common::LegacyServiceResponseSignal& serviceResponseSignal() override { return created(serviceResponse_); }
    common::LegacyServiceResponseSignal& matchmakingResponseSignal() override { return created(matchmakingResponse_); }
    common::LegacyServiceResponseSignal& getHandCardsServiceResponseSignal() override {
        return created(handCardsResponse_);
    }

    common::LegacyPromise StartMatchMaking(const std::string& id, const std::string& matchType) override;
    common::LegacyPromise TossChoose(const std::string& choice, const std::string& challengeId) override;
    common::LegacyPromise SelectJob(const std::string& job, const std::string& challengeId) override;
    common::LegacyPromise GetHandCards(const std::string& challengeId) override;
    common::LegacyPromise SetDeck(const std::string& challengeId, const std::string& jsonDeck) override;
    common::LegacyPromise GetJob(const std::string& challengeId) override;
    common::LegacyPromise GetOpponentOption(const std::string& challengeID) override;
    common::LegacyPromise FinishMatch(const std::string& challengeId, int turncount) override;

    // 1 while the tutorial match is still to be played ("playTutorial" is not "true" in any letter
    // case, or is absent), else 0.
    static int tutorialFlag();

private:
    using SignalSlot = std::unique_ptr<common::LegacyServiceResponseSignal>;
    // The signal in `slot`, made on first use when Initialize has not run (a service built by hand).
    static common::LegacyServiceResponseSignal& created(SignalSlot& slot);
    common::LegacyPromise send(backend::Request request, common::LegacyServiceResponseSignal* publishOn);

    std::shared_ptr<backend::Client> client_;
    // The older match record, received with the other shared models; matchmaking does not use it.
    std::shared_ptr<gamemodels::IMatchData> matchData_;
    SignalSlot serviceResponse_;
    SignalSlot matchmakingResponse_;
    SignalSlot handCardsResponse_;
};

}  // namespace com::tarnwickgames::matchmaking
