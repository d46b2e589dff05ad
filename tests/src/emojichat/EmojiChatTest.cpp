// The emoji chat of the match screen: opening and closing the panel, choosing an emoji, the two bubbles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RootFixture.h"
#include "common/BaseContext.h"
#include "common/ShellWidgets.h"
#include "data/IPlayer.h"
#include "emojichat/EmojiChatMediator.h"
#include "emojichat/EmojiChatView.h"
#include "emojichat/GetEmojiSignal.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/v2/GamePlaySignals.h"
#include "ioc/MediationBinder.h"
#include "ioc/SceneContextView.h"

namespace {

using namespace com::tarnwickgames;
using game::v2::emojichat::EmojiChatView;
using game::v2::emojichat::GetEmojiSignal;

// Binds the two signals as singletons, so the instance a test fetches from the context is the one
// the mediator uses. With separate instances the test would listen to, or dispatch on, a signal
// nobody else holds.
class ChatContext : public common::BaseContext {
public:
    explicit ChatContext(ioc::ContextView* view) : BaseContext(view) {}

protected:
    void mapBindings() override {
        injectionBinder().bind<GetEmojiSignal>().toSingleton();
        injectionBinder().bind<game::v2::GetOpponentEmojiSignal>().toSingleton();
        mediationBinder().bind<EmojiChatView>().to<game::v2::emojichat::EmojiChatMediator>();
    }
};

class ChatBootStrap : public ioc::SceneContextView {
protected:
    void awake() override { setContext(ioc::makeContext<ChatContext>(this)); }
};

// Keeps the chat in a context of its own below the running client. A test calls build() first,
// then presses buttons by path and moves time forward with step(). Names sent through
// GetEmojiSignal collect in `sent`.
class EmojiChatTest : public testsupport::RootFixture {
protected:
    // Builds the chat for a player who owns the embedded backend's emojis (`withEmojis`) or none.
    void build(bool withEmojis = true) {
        // The player record is filled before the view is built, since the panel takes its emojis
        // from the player. Without this step the panel has no emoji buttons, which is the other
        // case the panel test covers.
        if (withEmojis) {
            signIn();
            const backend::Response info = call(backend::Request::event("GetPlayerInfo"));
            get<data::IPlayer>()->fill(info.scriptData().value().at("playerInfo"));
        }
        {
            // Waking waits for the closing brace, when the canvas and the chat are complete. The
            // context is created on waking too, so the lookup of the signal below has to stay
            // outside this block.
            engine::DeferredWake wakeWhenBuilt(runtime);
            engine::GameObject& root = engine::GameObject::create("ChatBootStrap");
            bootstrap = &root.addComponent<ChatBootStrap>();
            canvas = &common::shellui::canvasRoot("GamePlayCanvas", &root, 200);
            view = &game::v2::emojichat::buildEmojiChat(*canvas);
        }
        // The handle is kept in a member because a scoped listener is disconnected when its handle
        // goes. As a local it would end with build() and `sent` would stay empty.
        chosen = bootstrap->context()->injectionBinder().get<GetEmojiSignal>()->scoped(
            [this](const std::string& name) { sent.push_back(name); });
    }

    // Paths start below EmojiChatView. A wrong path records a failure that names it and hands back
    // the canvas, so there is still an object to return.
    engine::GameObject& at(const std::string& path) {
        engine::GameObject* found = canvas->findChild("EmojiChatView/" + path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? *found : *canvas;
    }
    void press(const std::string& path) { at(path).getComponent<engine::Button>()->press(); }
    float scale(const std::string& path) { return at(path).transform().localScale().x; }
    // Each step is a tenth of a second: step(5) is half a second, enough for the panel's tween,
    // and step(45) is 4.5 seconds, enough for a bubble to end.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.step(0.1f);
    }
    std::vector<std::string> emojiNames() {
        std::vector<std::string> out;
        for (auto* emoji : view->emojis()) {
            // The view lists its emojis by a base type, so the cast is needed to reach the name.
            // The order of the list is kept, and the panel test compares it.
            out.push_back(dynamic_cast<game::v2::emojichat::EmojiView*>(emoji)->emojiName());
        }
        return out;
    }

    ChatBootStrap* bootstrap = nullptr;
    engine::GameObject* canvas = nullptr;
    EmojiChatView* view = nullptr;
    std::vector<std::string> sent;
    ioc::ScopedListener chosen;
};

// The parameter tells whether the player owns emojis, so the same open and close steps also run on
// an empty panel.
class EmojiChatPanelTest : public EmojiChatTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EmojiChatPanelTest, ChatButtonOpensAndClosesThePanelAndSendsNothing) {
    build(GetParam());
    if (GetParam()) {
        EXPECT_EQ(emojiNames(), (std::vector<std::string>{"Happy", "Laugh", "Clap", "WellPlayed", "Wow", "Oops", "Sad",
                                                          "Angry"}));
        EXPECT_TRUE(at("EmojiPanel/EmojiButtons/Emoji_Happy").activeSelf());
    } else {
        EXPECT_TRUE(view->emojis().empty());
    }
    EXPECT_FALSE(at("EmojiPanel").activeSelf());
    // A closed panel is both inactive and at scale zero. The scale matters because the opening
    // tween grows it from there to one.
    EXPECT_EQ(scale("EmojiPanel"), 0.f);
    press("ChatButton");
    EXPECT_TRUE(at("EmojiPanel").activeSelf()) << "opens at once";
    // Activation is immediate but the size is tweened, so the full scale is checked half a second
    // later. Closing runs the other way: the panel stays active until its scale is back at zero.
    step(5);
    EXPECT_FLOAT_EQ(scale("EmojiPanel"), 1.f);
    press("ChatButton");
    EXPECT_TRUE(at("EmojiPanel").activeSelf()) << "closes after its tween";
    step(5);
    EXPECT_FALSE(at("EmojiPanel").activeSelf());
    EXPECT_EQ(scale("EmojiPanel"), 0.f);
    EXPECT_TRUE(sent.empty());
}

INSTANTIATE_TEST_SUITE_P(Players, EmojiChatPanelTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "WithEmojis" : "WithoutEmojis"); });

TEST_F(EmojiChatTest, ChoosingAnEmojiSendsItClosesThePanelAtOnceAndShowsTheBubble) {
    build();
    press("ChatButton");
    step(5);
    press("EmojiPanel/EmojiButtons/Emoji_Wow");
    EXPECT_EQ(sent, (std::vector<std::string>{"Wow"}));
    // Checked without a step in between. A close through the chat button would still leave the
    // panel active at this point.
    EXPECT_FALSE(at("EmojiPanel").activeSelf()) << "no closing tween";
    EXPECT_TRUE(at("PlayerEmoji").activeSelf());
    EXPECT_FALSE(at("OpponentEmoji").activeSelf());
    // Forty steps are 4.0 seconds and the five below make 4.5, so the bubble has to end between
    // those two times.
    step(40);
    EXPECT_TRUE(at("PlayerEmoji").activeSelf());
    step(5);
    EXPECT_FALSE(at("PlayerEmoji").activeSelf());
    // The quick close skips the tween that normally shrinks the panel. Opening once more shows
    // that it left no state behind that would spoil the next tween.
    press("ChatButton");
    step(5);
    EXPECT_TRUE(at("EmojiPanel").activeSelf());
    EXPECT_FLOAT_EQ(scale("EmojiPanel"), 1.f) << "opens again at full size";
}

// A second emoji while the first is showing keeps the bubble for its own full time.
TEST_F(EmojiChatTest, NewEmojiDuringABubbleRestartsItsTime) {
    build();
    press("ChatButton");
    step(5);
    press("EmojiPanel/EmojiButtons/Emoji_Happy");
    // Taking the first emoji as time zero, the second is chosen at 3.5 seconds. At 4.7 the first
    // would have ended, but the second is 1.2 seconds old and still shows. After 35 more steps it
    // is 4.7 seconds old and gone.
    step(30);
    press("ChatButton");
    step(5);
    press("EmojiPanel/EmojiButtons/Emoji_Clap");
    step(12);  // past the first emoji's end
    EXPECT_TRUE(at("PlayerEmoji").activeSelf());
    step(35);
    EXPECT_FALSE(at("PlayerEmoji").activeSelf());
    EXPECT_EQ(sent, (std::vector<std::string>{"Happy", "Clap"}));
}

TEST_F(EmojiChatTest, OpponentEmojiShowsItsBubbleAndLeavesThePanelAlone) {
    build();
    press("ChatButton");
    step(5);
    auto* bubble = at("OpponentEmoji").getComponent<engine::Image>();
    // A marker picture set by hand. If the unknown name below cleared or replaced the sprite, the
    // name read back would differ.
    engine::Sprite earlier;
    earlier.name = "Earlier";
    bubble->setSprite(earlier);
    // Dispatched straight on the context's signal, in the place of a message from the opponent.
    // The bubble is shown even though the name has no picture.
    bootstrap->context()->injectionBinder().get<game::v2::GetOpponentEmojiSignal>()->dispatch("NoSuchEmoji");
    EXPECT_TRUE(at("OpponentEmoji").activeSelf());
    EXPECT_EQ(bubble->spriteName(), "Earlier") << "a name without a picture keeps the one before";
    EXPECT_TRUE(at("EmojiPanel").activeSelf());
    step(45);
    EXPECT_FALSE(at("OpponentEmoji").activeSelf());
    // The panel was opened before the opponent's emoji and must outlast its bubble. In contrast to
    // the player's own choice, an incoming emoji neither closes the panel nor sends anything.
    EXPECT_TRUE(at("EmojiPanel").activeSelf());
    EXPECT_TRUE(sent.empty());
}

}  // namespace
