#pragma once
// One offered pack of the hint packs panel: its id, hint count and price, and the buy button. A
// guest's press asks for the login offer and sends nothing; no coin check is made here, the backend
// decides.

#include <memory>
#include <string>

#include "common/ButtonHooks.h"
#include "data/IPlayer.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "hints/HintsSignals.h"

namespace com::tarnwickgames::hints::v2 {

class HintItemPackView : public engine::Behaviour {
public:
    HintItemPackView() = default;
    HintItemPackView(const HintItemPackView&) = default;

    engine::Ref<engine::Text> m_packID, m_packName, m_packvalue;
    engine::Ref<engine::Button> m_BuyBtn;
    Hints hintItem;
    std::string playerType;  // read when the view is enabled

    // Handed over by the panel before the view is enabled.
    std::shared_ptr<BuyHintsPackSignal> buyHintsPackSignal;
    std::shared_ptr<GetValidationPlayerSignal> getValidationPlayerSignal;
    std::shared_ptr<data::IPlayer> player;

    void OnBuyBtnClicked();
    void InitializeHintPacks(const Hints& getHintItems) { hintItem = getHintItems; }

protected:
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const engine::ReferenceMap& map) override;

private:
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::hints::v2
