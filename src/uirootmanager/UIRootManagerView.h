#pragma once
// The UI root: one top-level canvas per group of screens, kept across scene loads. Screens of
// other scenes put themselves under these canvases (found by the canvases' object names).

#include <array>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ioc/SceneView.h"
#include "uirootmanager/CanvasUI.h"

namespace com::tarnwickgames::uirootmanager {

class UIRootManagerView : public ioc::SceneView {
public:
    UIRootManagerView() = default;
    // Built by code once; never copied from a template.
    UIRootManagerView(const UIRootManagerView&) = delete;

    engine::Ref<engine::GameObject> mainMenuCanvas;
    engine::Ref<engine::GameObject> matchMakingCanvas;
    engine::Ref<engine::GameObject> deckCanvas;
    engine::Ref<engine::GameObject> tournamentCanvas;
    engine::Ref<engine::GameObject> leaderboardCanvas;
    engine::Ref<engine::GameObject> ReferralCanvas;
    engine::Ref<engine::GameObject> achievementsCanvas;
    engine::Ref<engine::GameObject> FrinedChallengeCanvas;
    // Switched off by every change, switched on by none.
    engine::Ref<engine::GameObject> FrinedRequestCanvas;
    engine::Ref<engine::GameObject> dailyBonusCanvas;
    engine::Ref<engine::GameObject> customOfferCanvas;

    // Deactivates every canvas.
    void DisableAll();
    // Leaves exactly the canvases of `ui` active (REFERRAL: the main menu and the referral
    // canvas; ALL, SHOP and values outside the enumeration: none).
    void SetActive(CanvasUI ui);

protected:
    void awake() override;

private:
    std::array<engine::Ref<engine::GameObject>*, 11> canvases();
};

}  // namespace com::tarnwickgames::uirootmanager
