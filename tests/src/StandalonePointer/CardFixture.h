/*
 * Builds a small live scene and turns what a card reports into one ordered list of strings.
 * Gestures fed into the engine's input are handled when the runtime is stepped; the card's pointer
 * component then calls its listener and raises static events, and both write to the same shared
 * journal, so a test can check the order across the two channels. Without a listener on the card,
 * only the entries with the prefix event: appear.
 */
#pragma once
// A board on a 720 x 1280 screen: a hand slot holding one card whose view journals every
// gesture, and recorders on the class-wide events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StandalonePointer/IPointerListener.h"
#include "StandalonePointer/StandalonePointerInput.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Runtime.h"

namespace testcards {

using Journal = std::vector<std::string>;

// The card's owner: journals the gestures it hears.
class JournalView : public engine::Behaviour, public StandalonePointer::IPointerListener {
public:
    explicit JournalView(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    bool withDrags = false;  // drag reports come once per move; most tests leave them out
    void onPointerInitialize() override { note("init"); }
    void onBeginDrag() override { note("beginDrag"); }
    void onDrag() override {
        if (withDrags) note("drag");
    }
    void onEndDrag() override { note("endDrag"); }
    void onDropSuccess() override { note("dropSuccess"); }
    void onDropFailed() override { note("dropFailed"); }
    void onMousePress() override { note("press"); }
    void onMouseLeave() override { note("leave"); }
    void onMouseClick() override { note("click"); }
    void onMouseDoubleClick() override { note("doubleClick"); }

protected:
    // Looks up the pointer component on the same object and dereferences it unchecked, so that
    // component has to be added before this one.
    void awake() override { getComponent<StandalonePointer::StandalonePointerInput>()->setListener(this); }
    void note(const std::string& s) { journal_->push_back(s); }
    std::shared_ptr<Journal> journal_;
};

class CardFixture : public ::testing::Test {
protected:
    using Input = StandalonePointer::StandalonePointerInput;

    CardFixture() {
        canvas.addComponent<engine::Canvas>();
        hand.rectTransform()->setSizeDelta({120.f, 160.f});
        hand.rectTransform()->setAnchoredPosition({-200.f, -400.f});  // centre (160, 240)
        // The card keeps its default position in the slot, so both share a centre and the card
        // covers x 100 to 220 and y 160 to 320.
        card.rectTransform()->setSizeDelta({120.f, 160.f});
        card.addComponent<engine::Image>();
        card.addComponent<engine::CanvasGroup>();
        // Each hook keeps the event together with the id of its listener, since removal needs
        // both.
        hooks.push_back({&Input::onPointerDownEvent(), Input::onPointerDownEvent().addListener(note("event:down"))});
        hooks.push_back({&Input::onPointerUpEvent(), Input::onPointerUpEvent().addListener(note("event:up"))});
        hooks.push_back({&Input::onPointerClickEvent(), Input::onPointerClickEvent().addListener(note("event:click"))});
        hooks.push_back({&Input::onDragEndEvent(), Input::onDragEndEvent().addListener(note("event:dragEnd"))});
        hooks.push_back({&Input::onDragBeginEvent(), Input::onDragBeginEvent().addListener(note("event:dragBegin"))});
        // Kept apart from the hooks because this event passes two arguments and so has a different
        // type.
        doubleHook = Input::onDoubleClickEvent().addListener(
            [j = journal](StandalonePointer::IDropRelease&, engine::RectTransform& r) {
                j->push_back("event:double " + r.gameObject().name());
            });
    }

    // The events are static and outlive the fixture; listeners left behind would go on running
    // during later tests.
    ~CardFixture() override {
        for (auto& [event, id] : hooks) event->removeListener(id);
        Input::onDoubleClickEvent().removeListener(doubleHook);
    }

    // The returned listener holds its own share of the journal and no pointer to the fixture.
    std::function<void(engine::RectTransform&)> note(std::string what) {
        return [j = journal, what](engine::RectTransform&) { j->push_back(what); };
    }

    // The card's pointer input with a journalling view as its listener.
    Input& listenedCard() {
        Input& input = card.addComponent<Input>();
        card.addComponent<JournalView>(journal);
        return input;
    }

    void frames(int n, float dt = 0.016f) {
        for (int i = 0; i < n; ++i) runtime.step(dt);
    }

    // Built before the members below and destroyed after them, since input refers into it.
    engine::Runtime runtime;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    engine::GameObject& canvas = engine::GameObject::create("Canvas");
    engine::GameObject& hand = canvas.addUiChild("HandSlot");
    engine::GameObject& card = hand.addUiChild("Card");
    engine::Input& input = runtime.input();
    const engine::Vec2 onCard{160.f, 240.f};
    const engine::Vec2 onNothing{600.f, 600.f};
    std::vector<std::pair<Input::CardEvent*, engine::ListenerId>> hooks;
    engine::ListenerId doubleHook{};
};

}  // namespace testcards
