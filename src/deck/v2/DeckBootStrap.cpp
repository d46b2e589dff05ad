/*
 * Builds the second deck screen in code and starts it. The builder creates the bootstrap root, a
 * canvas and a hidden view, then fills the view's references to its buttons, containers, tabs and
 * card template. The bootstrap's awake sets the context and then wakes the views below it, so the
 * object tree has to exist by then.
 */
#include "deck/v2/DeckBootStrap.h"

#include "common/ShellWidgets.h"
#include "deck/v2/DeckContext.h"
#include "deck/v2/DeckView.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::deck::v2 {

void DeckBootStrap::awake() {
    // Set before the loop, so the context exists when a view wakes.
    setContext(ioc::makeContext<DeckContext>(this));
    // The view's object is built inactive; true makes the search include it.
    for (auto* view : gameObject().getComponentsInChildren<DeckView>(true)) view->wake();
}

engine::GameObject& buildDeckV2Module(engine::GameObject* parent) {
    namespace ui = common::shellui;
    // Declared ahead of the bootstrap, which is added while it has no children although its awake
    // searches them.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("DeckV2BootStrap", parent);
    root.addComponent<DeckBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("DeckV2Canvas", &root, 10);
    engine::GameObject& object = ui::panel(canvas, "DeckV2View", {0.f, 0.f}, {1.f, 1.f}, ui::kBackdrop);
    object.setActive(false);
    auto& view = object.addComponent<DeckView>();
    view.m_battingDeckBtn = &ui::button(object, "BattingDeckButton", "Batting deck", {-170.f, 520.f}, {300.f, 90.f});
    view.m_bowlingDeckBtn = &ui::button(object, "BowlingDeckButton", "Bowling deck", {170.f, 520.f}, {300.f, 90.f});
    auto container = [&](const char* name, engine::Vec2 at) -> engine::Ref<engine::GameObject> {
        return &ui::box(object, name, at, {700.f, 240.f}, {0.f, 0.f, 0.f, 0.f});
    };
    view.m_handCardsContainer = container("HandCards", {0.f, 300.f});
    view.m_availableCardsContainer = container("AvailableCards", {0.f, 40.f});
    view.m_otherCardsContainer = container("OtherCards", {0.f, -220.f});
    view.m_poolContainer = container("Pool", {0.f, -460.f});
    engine::GameObject& tabs = ui::box(object, "Tabs", {0.f, 420.f}, {700.f, 70.f}, {0.f, 0.f, 0.f, 0.f});
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 this gives DeckTab1 to DeckTab3 at x = -200, 0, 200, 40 apart at width
        // 160.
        engine::GameObject& tab = ui::button(tabs, "DeckTab" + std::to_string(i + 1), std::to_string(i + 1),
                                             {-200.f + 200.f * static_cast<float>(i), 0.f}, {160.f, 60.f})
                                      .gameObject();
        view.m_decks.emplace_back(&tab.addComponent<DeckTypeComponent>());
    }
    engine::GameObject& card = ui::box(*view.m_poolContainer, "CardViewTemplate", {0.f, 0.f}, {120.f, 200.f}, ui::kPopup);
    view.cardViewTemplate = &card.addComponent<DeckCardView>();
    card.addComponent<DeckCardItem>();
    // The template stays hidden in the pool container.
    card.setActive(false);
    return root;
}

}  // namespace com::tarnwickgames::deck::v2
