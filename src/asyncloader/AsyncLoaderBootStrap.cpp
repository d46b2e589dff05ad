/*
 * Builds the older loading screen in code and hands its widgets to the view, which later fills
 * them with progress and tips. The view sits on a holder above the canvas, so hiding the screen
 * leaves the view itself active.
 */
#include "asyncloader/AsyncLoaderBootStrap.h"

#include "asyncloader/AsyncLoaderContext.h"
#include "asyncloader/AsyncLoaderView.h"
#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::asyncloader {

void AsyncLoaderBootStrap::awake() {
    setContext(ioc::makeContext<AsyncLoaderContext>(this));
    // Only a root object is kept here; under a parent, its lifetime follows the parent's. Without
    // this, a single-mode load would remove the loading screen along with the old scene.
    if (gameObject().parent() == nullptr) gameObject().keepAcrossLoads();
}

engine::GameObject& buildAsyncLoaderModule(engine::GameObject* parent) {
    namespace ui = common::shellui;
    engine::GameObject& root = engine::GameObject::create("AsyncLoaderBootStrap", parent);
    root.addComponent<AsyncLoaderBootStrap>();
    engine::GameObject& holder = root.addChild("AsyncLoaderView");
    auto& view = holder.addComponent<AsyncLoaderView>();

    engine::GameObject& canvas = ui::canvasRoot("LoadingScreen", &holder, 40);
    engine::GameObject& backdrop = ui::panel(canvas, "Backdrop", {0.f, 0.f}, {1.f, 1.f}, ui::kBackdrop);
    view.screen = &canvas;
    view.slider = &ui::slider(backdrop, "ProgressSlider", {0.f, -420.f}, {560.f, 36.f});
    // Matches SetView, which sets the slider to a whole percentage rather than to a fraction.
    view.slider->setRange(0.f, 100.f);
    view.percentageText = &ui::label(backdrop, "PercentageText", "0%", 30, {0.f, -370.f}, {200.f, 50.f});
    view.quickInfoText = &ui::label(backdrop, "QuickInfoText", "Loading...", 28, {0.f, -480.f}, {560.f, 50.f});
    engine::GameObject& tipBox = ui::box(backdrop, "ProTipBox", {0.f, 0.f}, {620.f, 240.f}, ui::kPopup);
    engine::GameObject& image = tipBox.addUiChild("ProTipTypeImage");
    view.proTipTypeImage = &image.addComponent<engine::Image>();
    view.proTipTypeText = &ui::label(tipBox, "ProTipTypeText", "", 26, {60.f, 0.f}, {460.f, 200.f});
    // Starts hidden; the mediator shows it when a request comes and its routines hide it at the
    // end.
    canvas.setActive(false);
    return root;
}

}  // namespace com::tarnwickgames::asyncloader
