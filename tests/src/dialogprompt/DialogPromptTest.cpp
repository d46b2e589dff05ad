// The message-sequence prompt driven by its buttons: next and previous step through the story, the
// end shows the play button, and play reaches the mediator.

#include <gtest/gtest.h>

#include <memory>

#include "common/BaseContext.h"
#include "common/ShellWidgets.h"
#include "dialogprompt/DialogPromptMediator.h"
#include "dialogprompt/DialogPromptView.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "ioc/Context.h"
#include "ioc/SceneContextView.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames;
using dialogprompt::DialogPromptView;

// Pairs the prompt's view with its mediator and adds nothing else beyond what BaseContext brings.
// The pairing has to be known before the view wakes, because the mediator prepares the view and
// connects its buttons.
class MapContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override {
        mediationBinder().bind<DialogPromptView>().to<dialogprompt::DialogPromptMediator>();
    }
};

class MapBootStrap : public ioc::SceneContextView {
protected:
    // Creating the context on wake puts the mapping in place when the scene objects come to life.
    void awake() override { setContext(ioc::makeContext<MapContext>(this)); }
};

class DialogPromptTest : public ::testing::Test {
protected:
    // Builds the prompt by hand under a root that carries the context. The view component is added
    // first and its text and three buttons are assigned afterwards, so waking it at once would
    // show it null widgets.
    DialogPromptTest() {
        namespace ui = common::shellui;
        // Scene values are set before the view wakes, as a scene would have them.
        auto wake = std::make_unique<engine::DeferredWake>(runtime);
        engine::GameObject& root = engine::GameObject::create("MapBootStrap");
        root.addComponent<MapBootStrap>();
        engine::GameObject& canvas = ui::canvasRoot("MapCanvas", &root, 0);
        engine::GameObject& box = ui::box(canvas, "DialogPrompt", {0.f, 0.f}, {600.f, 400.f}, ui::kPopup);
        view = &box.addComponent<DialogPromptView>();
        view->messageText = &ui::label(box, "MessageText", "", 28, {0.f, 60.f}, {560.f, 200.f});
        view->previousButton = &ui::button(box, "PreviousButton", "Previous", {-200.f, -140.f}, {160.f, 70.f});
        view->nextButton = &ui::button(box, "NextButton", "Next", {200.f, -140.f}, {160.f, 70.f});
        view->playbutton = &ui::button(box, "PlayButton", "Play", {0.f, -140.f}, {160.f, 70.f});
        // Ends the deferral with all four widgets assigned. It must come before the step, so that
        // the frame runs on objects that are awake.
        wake.reset();
        runtime.step(0.016f);
    }
    engine::Runtime runtime;
    DialogPromptView* view = nullptr;
};

TEST_F(DialogPromptTest, NextAndPreviousStepThroughTheStoryAndTheEndOffersPlay) {
    // An assertion and not an expectation: without this signal the mediator has not prepared the
    // view, and the presses below would prove nothing.
    ASSERT_TRUE(view->continuePlayClickedSignal) << "the mediator prepares the view";
    view->InitializeStory({"one", "two", "three"});
    EXPECT_EQ(view->messageText->text(), "one");
    view->previousButton->press();  // nothing before the first message
    EXPECT_EQ(view->messageText->text(), "one");
    view->nextButton->press();
    view->nextButton->press();
    EXPECT_EQ(view->messageText->text(), "three");
    view->previousButton->press();
    EXPECT_EQ(view->messageText->text(), "two");
    view->nextButton->press();
    EXPECT_EQ(view->messageText->text(), "three");
    // Capturing starts here, so the log lines of the earlier steps are left out. The story stands
    // at "three", its last message, and the next press goes past the end.
    logging::Capture capture;
    view->nextButton->press();
    EXPECT_TRUE(capture.mentions("Story is Ended"));
    // At the end the previous button gives way to the play button, so stepping back is no longer
    // offered.
    EXPECT_FALSE(view->previousButton->gameObject().activeSelf());
    EXPECT_TRUE(view->playbutton->gameObject().activeSelf());
    view->playbutton->press();
    EXPECT_TRUE(capture.mentions("Ready to Play"));
}

}  // namespace
