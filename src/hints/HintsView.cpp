/*
 * Fills the hint panel and runs its popups. A pack list becomes copies of one template row, which
 * take over the signals and player model stored by link, so link has to be called before the first
 * list arrives. A purchase answer plays a timed popup, and a guest's press shows the login offer
 * for a while. Either can be triggered again while still showing, so the view keeps the running
 * sequence and a press counter to stop or ignore the earlier run.
 */
#include "hints/HintsView.h"

#include "Utitlity/SaveSystem.h"
#include "common/AnalyticsFunctions.h"
#include "common/AudioManager.h"
#include "common/ResourceProvide.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::hints::v2 {

namespace {
constexpr engine::Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};
}  // namespace

void HintsView::onEnable() {
    UIView::onEnable();
    // Hooked on enable and cleared on disable, so reopening the panel does not make one press
    // count twice.
    hooks_.hook(m_loginButton, [this] { OnLoginClick(); });
    hooks_.hook(m_registerButton, [this] { OnRegisterClick(); });
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_hints_pack_scene", "username", username);
}

void HintsView::onDisable() {
    hooks_.clear();
    UIView::onDisable();
}

// Starts at 1 to pass over the header. Rows replaced earlier in the same frame are still children
// of the container, so they are left out by their destroy request; otherwise a call right after a
// refresh would return old and new packs together.
std::vector<HintItemPackView*> HintsView::packViews() const {
    std::vector<HintItemPackView*> views;
    engine::GameObject* container = m_GetHintPackContainer.get();
    if (container == nullptr) return views;
    for (std::size_t i = 1; i < container->childCount(); ++i) {
        engine::GameObject& child = container->child(i);
        if (child.destroyRequested()) continue;
        if (auto* pack = child.getComponent<HintItemPackView>()) views.push_back(pack);
    }
    return views;
}

// Clears the old rows first, so an empty list leaves the container with its header alone. The
// token count is shown even when the container or the template is missing, as that check comes
// after it.
void HintsView::GetHintsPacksList(const std::vector<Hints>& data, int AvailableHints) {
    engine::GameObject* container = m_GetHintPackContainer.get();
    if (container != nullptr) {
        // Destroyed at the end of the frame: hidden now, so the old list takes no press meanwhile.
        for (std::size_t i = 1; i < container->childCount(); ++i) {
            engine::GameObject& child = container->child(i);
            child.setActive(false);
            child.destroy();
        }
    }
    if (m_availableHints) m_availableHints->setText(std::to_string(AvailableHints));
    if (container == nullptr || !m_hintItemPackView) return;
    const engine::GameObject& original = m_hintItemPackView->gameObject();
    const engine::Vec2 first = original.rectTransform()->anchoredPosition();
    for (std::size_t i = 0; i < data.size(); ++i) {
        const Hints& pack = data[i];
        engine::GameObject& copy = engine::GameObject::instantiate(original, container, false);
        copy.setName(original.name() + std::to_string(i));
        // Measured from the template's position: with first.y at 250 and a step of 150, index 2
        // lands at 250 - 300 = -50.
        copy.rectTransform()->setAnchoredPosition({first.x, first.y - packRowStep * static_cast<float>(i)});
        auto* view = copy.getComponent<HintItemPackView>();
        // The links, the texts and the pack are set before the copy is switched on below, so a row
        // is complete by the time it can be pressed.
        view->buyHintsPackSignal = links_.buyHintsPackSignal;
        view->getValidationPlayerSignal = links_.getValidationPlayerSignal;
        view->player = links_.player;
        if (view->m_packID) view->m_packID->setText(std::to_string(pack.id));
        if (view->m_packName) view->m_packName->setText(std::to_string(pack.value) + " Hints");
        if (view->m_packvalue) view->m_packvalue->setText(std::to_string(pack.coin));
        view->hintItem = pack;
        copy.setActive(true);
    }
    container->setActive(true);
}

void HintsView::buyHintsPackresponseView(const std::string& message, int coins, const std::string& response) {
    const bool success = HintPackPurchase::succeeded(response);
    // A failed purchase leaves the coin text alone, whatever total was passed in.
    if (success && m_coinsCountText) m_coinsCountText->setText(common::ResourceProvide::ConvertNumber(coins));
    if (m_hintsbuyResponseText) {
        m_hintsbuyResponseText->setText(message);
        m_hintsbuyResponseText->setColor(success ? kGreen : kRed);
    }
    engine::GameObject* popup = m_buyHintsPackresponsePopup.get();
    if (popup == nullptr) return;
    popup->setActive(true);
    // A second answer starts the popup's timeline again; the first timeline must not hide it early.
    if (responseSequence_) responseSequence_->kill();
    // The callback runs about four seconds later, when the popup may be gone, so it keeps a Ref
    // and checks it instead of using the raw pointer.
    engine::Ref<engine::GameObject> shown(popup);
    tween::Sequence sequence;
    // Grows from 0 to 0.25 s, stays up until 4 s, shrinks until 4.25 s, and is then switched off
    // by the completion callback.
    sequence.insert(0.f, tween::scale(*popup, 1.f, kPopupTweenSeconds));
    sequence.insert(kPopupShrinkAt, tween::scale(*popup, 0.f, kPopupTweenSeconds));
    sequence.onComplete([shown] {
        if (auto* p = shown.get()) p->setActive(false);
    });
    responseSequence_ = sequence;
}

void HintsView::ShowLoginpopup() {
    if (!m_loginPopUp) return;
    m_loginPopUp->setActive(true);
    startRoutine(hideLoginPopupLater(++loginPopupPress_));
}

// Takes the press number by value to compare it with the counter after the wait. With presses at 0
// s and 2 s, the first routine wakes at 3 s holding 1 while the counter is 2 and does nothing; the
// second hides the popup at 5 s.
engine::Routine HintsView::hideLoginPopupLater(int press) {
    co_await engine::seconds(kLoginPopupSeconds);
    // A later press shows it for its own three seconds.
    if (press == loginPopupPress_ && m_loginPopUp) m_loginPopUp->setActive(false);
}

// Shared exit for both guest buttons. Music is paused and local saves are cleared before the
// chosen panel is asked to open. A signal that was not found at injection is skipped, and the
// remaining steps still run.
void HintsView::leaveForPanel(bool registerPanel) {
    if (auto* audio = common::AudioManager::instance()) audio->Pause("Mainmenu");
    Utitlity::SaveSystem::DeleteFilesWithExtension("*.dat");
    Utitlity::SaveSystem::Clear();
    if (registerPanel) {
        if (links_.onEnableRegisterPanelSignal) links_.onEnableRegisterPanelSignal->dispatch(true);
    } else if (links_.onEnableLoginPanelSignal) {
        links_.onEnableLoginPanelSignal->dispatch(true);
    }
    // Kept last because this panel is itself built inside the main-menu scene, so the sign-in
    // signal goes out before the unload is requested.
    if (links_.loadSceneSignal) links_.loadSceneSignal->dispatch(async::SceneType::MainMenu, async::SceneLoadType::Unload);
}

void HintsView::OnLoginClick() { leaveForPanel(false); }
void HintsView::OnRegisterClick() { leaveForPanel(true); }

}  // namespace com::tarnwickgames::hints::v2
