/*
 * Implements the quest service with a shared sending helper and a record of the last outcome.
 * inject has to run before the first request, since client_ is empty until then.
 */
#pragma once
// IQuestService over the backend client.

#include <memory>

#include "backend/Client.h"
#include "ioc/Injector.h"
#include "quests/IQuestService.h"

namespace com::tarnwickgames::quests {

class QuestService : public IQuestService {
public:
    void inject(ioc::Injector& in) { client_ = in.get<backend::Client>(); }

    common::LegacyServiceResponseSignal& questServiceResponseSignal() override { return signal_; }
    common::LegacyPromise GetQuests() override;
    common::LegacyPromise GetQuestReward(const std::string& questId) override;
    // False until an answer has succeeded. List and claim answers share the flag, so it reflects
    // whichever arrived last.
    bool lastSucceeded() const override { return *succeeded_; }

private:
    common::LegacyPromise send(backend::Request request);

    std::shared_ptr<backend::Client> client_;
    common::LegacyServiceResponseSignal signal_;
    std::shared_ptr<bool> succeeded_ = std::make_shared<bool>(false);
};

}  // namespace com::tarnwickgames::quests
