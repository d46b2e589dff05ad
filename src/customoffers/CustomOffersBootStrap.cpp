/*
 * Builds the custom offers panel in code and connects each widget to the view field that uses it.
 * The bootstrap component sits on the module's root object and creates the context, whose bindings
 * pair the view with its mediator. The screen, its texts, its buttons and one hidden row template
 * hang below that root. Texts that depend on the offer start empty and are filled once data
 * arrives.
 */
#include "customoffers/CustomOffersBootStrap.h"

#include "common/ShellWidgets.h"
#include "customoffers/CustomOffersContext.h"
#include "customoffers/CustomOffersItemView.h"
#include "customoffers/CustomOffersView.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::customoffers {

namespace ui = common::shellui;

// The context receives this bootstrap, and its mapBindings sets up the signals, the service, the
// purchase command and the mediator.
void CustomOffersBootStrap::awake() { setContext(ioc::makeContext<CustomOffersContext>(this)); }

namespace {

// Zero alpha: the container only groups the rows and shows no background.
constexpr engine::Color kClear{0.f, 0.f, 0.f, 0.f};
// Row pitch, not the drawn height: each row is 10 shorter, so rows set 110 apart are 100 tall with
// a gap of 10.
constexpr float kRowHeight = 110.f;

// Builds the row that others are copied from. Its item view refers to texts inside this same row,
// so a copy depends on CustomOffersItemView::remapReferences to reach its own.
CustomOffersItemView& buildRowTemplate(engine::GameObject& container) {
    engine::GameObject& row = ui::box(container, "OfferRow", {0.f, -80.f}, {640.f, kRowHeight - 10.f}, ui::kPopup);
    auto& item = row.addComponent<CustomOffersItemView>();
    item.PackType = ui::box(row, "PackType", {-270.f, 0.f}, {70.f, 70.f}, ui::kTextColour).getComponent<engine::Image>();
    item.SerialNumberText = &ui::label(row, "Serial", "", 26, {-200.f, 0.f}, {60.f, 40.f});
    item.cardLevelName = &ui::label(row, "CardLevel", "", 24, {40.f, 20.f}, {420.f, 36.f});
    item.itemBasePrice = &ui::label(row, "BasePrice", "", 22, {-60.f, -22.f}, {220.f, 32.f});
    item.TotalNumberOfItemsText = &ui::label(row, "Quantity", "", 22, {160.f, -22.f}, {220.f, 32.f});
    // The template holds no offer item, so it stays hidden.
    row.setActive(false);
    return item;
}

}  // namespace

engine::GameObject& buildCustomOffersModule(engine::GameObject* parent) {
    // Declared first so that it lives until the function returns, when the view's fields have all
    // been set. The mediator reads LoadingAnimation and BuyButton as soon as it registers, so
    // waking the view earlier would find them unset.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("CustomOffersBootStrap", parent);
    root.addComponent<CustomOffersBootStrap>();
    engine::GameObject& screen = ui::panel(root, "CustomOffersScreen", {0.f, 0.f}, {1.f, 1.f}, ui::kBackdrop);
    auto& view = screen.addComponent<CustomOffersView>();
    // Null when the module is built without a parent.
    view.CustomOffersCanvas = parent;
    ui::label(screen, "Heading", "Special offer", 40, {0.f, 600.f}, {400.f, 60.f});
    view.HomeButton = &ui::button(screen, "HomeButton", "Home", {-250.f, 600.f}, {180.f, 70.f});
    view.TotalCoinsText = &ui::label(screen, "TotalCoins", "", 30, {250.f, 600.f}, {200.f, 50.f});
    engine::GameObject& container = ui::box(screen, "OffersPack", {0.f, 534.f}, {660.f, 700.f}, kClear);
    view.OffersPackContainer = &container;
    view.customOffersItemView = &buildRowTemplate(container);
    // Must stay equal to the height constant the template is sized from, or the gap between rows
    // changes.
    view.rowSpacing = kRowHeight;
    view.OfferPriceText = &ui::label(screen, "OfferPrice", "", 30, {-160.f, -260.f}, {320.f, 44.f});
    view.ActualPriceText = &ui::label(screen, "ActualPrice", "", 30, {160.f, -260.f}, {320.f, 44.f});
    view.DiscountPercentText = &ui::label(screen, "DiscountPercent", "", 34, {0.f, -320.f}, {400.f, 50.f});
    view.ItemsCount = &ui::label(screen, "ItemsCount", "", 26, {0.f, -380.f}, {640.f, 40.f});
    engine::Button& buy = ui::button(screen, "BuyButton", "Buy", {0.f, -480.f}, {260.f, 90.f});
    view.BuyButton = &buy;
    // A child of the button, so it moves and hides with it.
    view.BuyCoinsCountText = &ui::label(buy.gameObject(), "BuyCoinsCount", "", 26, {0.f, -30.f}, {240.f, 34.f});
    engine::GameObject& loading = ui::box(screen, "Loading", {0.f, 0.f}, {200.f, 200.f}, ui::kPopup);
    ui::label(loading, "Text", "Loading...", 28, {0.f, 0.f}, {200.f, 40.f});
    // Hidden here; the mediator shows it on registering and hides it when an offer arrives.
    loading.setActive(false);
    view.LoadingAnimation = &loading;
    return root;
}

}  // namespace com::tarnwickgames::customoffers
