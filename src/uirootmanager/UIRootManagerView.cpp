/*
 * Switches screens by turning every canvas off and then turning on those the value asks for, so
 * the previous screen need not be remembered. canvases() is the list that the first step walks,
 * while the second picks the fields by name. A canvas missing from the list would stay on after a
 * change.
 */
#include "uirootmanager/UIRootManagerView.h"

#include <string>

#include "log/Log.h"

namespace com::tarnwickgames::uirootmanager {

void UIRootManagerView::awake() {
    ioc::SceneView::awake();
    gameObject().keepAcrossLoads();
}

// Returns pointers to the fields themselves, so later assignments are seen. The size has to match
// the entries: with one too few the last pointer would be null, and DisableAll dereferences each.
std::array<engine::Ref<engine::GameObject>*, 11> UIRootManagerView::canvases() {
    return {&mainMenuCanvas,     &matchMakingCanvas,   &deckCanvas,
            &tournamentCanvas,   &leaderboardCanvas,   &ReferralCanvas,
            &achievementsCanvas, &FrinedChallengeCanvas, &FrinedRequestCanvas,
            &dailyBonusCanvas,   &customOfferCanvas};
}

void UIRootManagerView::DisableAll() {
    for (engine::Ref<engine::GameObject>* canvas : canvases()) {
        if (engine::GameObject* object = canvas->get()) object->setActive(false);
    }
}

void UIRootManagerView::SetActive(CanvasUI ui) {
    // Runs even when the value is unchanged, so the current canvas goes off and on again.
    DisableAll();
    auto show = [](engine::Ref<engine::GameObject>& canvas) {
        if (engine::GameObject* object = canvas.get()) object->setActive(true);
    };
    switch (ui) {
        case CanvasUI::MAINMENU: show(mainMenuCanvas); break;
        case CanvasUI::MATCHMAKING: show(matchMakingCanvas); break;
        case CanvasUI::DECK: show(deckCanvas); break;
        case CanvasUI::LEADERBOARD: show(leaderboardCanvas); break;
        case CanvasUI::TOURNAMENT: show(tournamentCanvas); break;
        case CanvasUI::FRIENDCHALLENGE: show(FrinedChallengeCanvas); break;
        case CanvasUI::REFERRAL:
            // The referral canvas was created with a higher order than the main menu (15 against
            // 10).
            show(mainMenuCanvas);
            show(ReferralCanvas);
            break;
        case CanvasUI::ACHIEVEMENTS: show(achievementsCanvas); break;
        case CanvasUI::DAILYBONUS: show(dailyBonusCanvas); break;
        case CanvasUI::CUSTOMOFFERS: show(customOfferCanvas); break;
        // Listed apart from the default so that these two known values leave everything off
        // without a warning.
        case CanvasUI::SHOP:
        case CanvasUI::ALL: break;
        default:
            logging::warn("unknown UI canvas value " + std::to_string(static_cast<int>(ui)) + "; every canvas is off");
            break;
    }
}

}  // namespace com::tarnwickgames::uirootmanager
