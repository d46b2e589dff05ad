// The first-time profile form: its checks in order, and the form driven like a player through the
// login context, from the style, hand, mobile and age buttons to the record handed to the profile signal.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "RootFixture.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "ioc/Context.h"
#include "ioc/SceneContextView.h"
#include "login/LoginContext.h"
#include "login/LoginSignals.h"
#include "login/PlayerProfileCheck.h"
#include "login/PlayerProfileInfoAnimator.h"
#include "login/PlayerProfileInfoMediator.h"
#include "login/PlayerProfileInfoView.h"

namespace {

using namespace com::tarnwickgames;
using login::PlayerProfileEntries;

// The first part tests the profile checks as a plain function, with a table of entries and the
// message each should give, or none. The second part builds the real form under the login context
// and presses its buttons, and a listener on the profile signal collects the records that pass
// those same checks. A style choice comes before the hand buttons, and the continue button then
// either shows the first failing message or sends one record.
struct CheckCase {
    PlayerProfileEntries entries;
    std::optional<std::string> message;
};

// The entries are given by position: name, mobile, style, batting hand, bowling hand and age. The
// bowling value 0 stands for a batsman who does not bowl, and the empty age is accepted.
const PlayerProfileEntries kValid{"Ada", "9876543210", "batting", "right", "0", ""};

// Gives a changed copy and leaves the valid entries untouched, so each table row differs from them
// only in what its lambda sets. The lambdas must capture nothing, or they would not convert to
// this function pointer.
PlayerProfileEntries with(void (*change)(PlayerProfileEntries&)) {
    PlayerProfileEntries e = kValid;
    change(e);
    return e;
}

class ProfileCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ProfileCheckTest, TheFirstFailingCheckGivesTheMessage) {
    EXPECT_EQ(login::checkPlayerProfile(GetParam().entries), GetParam().message);
}

// The row with both mobile and style empty reports the mobile, which fixes their order. Nine
// digits are refused, twelve pass and ten zeros do not. Ages 0, 100 and ab fail while 7 passes.
// The leading space in one message is part of the text and must match.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileCheckTest,
    ::testing::Values(
        CheckCase{kValid, std::nullopt},
        CheckCase{PlayerProfileEntries{}, "Player Name is mandatory"},
        CheckCase{with([](auto& e) { e.mobile = ""; e.style = ""; }), "Mobile Number is mandatory"},
        CheckCase{with([](auto& e) { e.mobile = "987654321"; }), " Mobile Number must be 1 to 10 Integers"},
        CheckCase{with([](auto& e) { e.mobile = "987654321012"; }), std::nullopt},
        CheckCase{with([](auto& e) { e.mobile = "0000000000"; }), "Mobile Number is Invalid"},
        CheckCase{with([](auto& e) { e.style = ""; }), "Player Style is mandatory"},
        CheckCase{with([](auto& e) { e.battingStyle = ""; }), "Batting Style is mandatory"},
        CheckCase{with([](auto& e) { e.bowlingStyle = ""; }), "Bowling Style is mandatory"},
        CheckCase{with([](auto& e) { e.age = "0"; }), "Age should be a number between 1 to 99"},
        CheckCase{with([](auto& e) { e.age = "100"; }), "Age should be a number between 1 to 99"},
        CheckCase{with([](auto& e) { e.age = "ab"; }), "Age should be a number between 1 to 99"},
        CheckCase{with([](auto& e) { e.age = "7"; }), std::nullopt}));

// A typed 0 is refused by the check above, so among forms that pass, a zero in the record means
// that no age was given.
TEST(ProfileAgeTest, AnEmptyAgeIsSentAsZero) {
    EXPECT_EQ(login::profileAge(""), 0);
    EXPECT_EQ(login::profileAge("42"), 42);
}

class LoginModuleBootStrap : public ioc::SceneContextView {
protected:
    void awake() override { setContext(ioc::makeContext<login::LoginContext>(this, false)); }
};

class PlayerProfileFormTest : public testsupport::RootFixture {
protected:
    PlayerProfileFormTest() {
        // Stored before the form is built, because the form takes the player's name from this
        // preference and shows it.
        runtime.preferences().setString("UserName", "Ada");
        engine::GameObject& root = engine::GameObject::create("LoginBootStrap");
        bootstrap = &root.addComponent<LoginModuleBootStrap>();
        engine::GameObject& canvas = root.addUiChild("LoginCanvas");
        canvas.addComponent<engine::Canvas>();
        form = &login::buildPlayerProfileForm(canvas);
        frames(1);
        // The form is switched on only after the context has had a frame, and the second frame
        // lets the form start before its view is used.
        form->setActive(true);
        frames(1);
        view = form->getComponent<login::PlayerProfileInfoView>();
        // The handle is kept in a member so that the listener lasts for the whole test.
        sent = injectorOfLogin().get<login::PlayerProfileInfoRequestSignal>()->scoped(
            [this](const common::PlayerProfileInfo& info) { records.push_back(info); });
    }
    // The bootstrap creates its context on waking, so this works only once the root is awake.
    ioc::Injector& injectorOfLogin() {
        return bootstrap->context()->injectionBinder();
    }

    LoginModuleBootStrap* bootstrap = nullptr;
    engine::GameObject* form = nullptr;
    login::PlayerProfileInfoView* view = nullptr;
    std::vector<common::PlayerProfileInfo> records;
    // Declared after the records on purpose or not, it is destroyed before them, so the listener
    // is gone before the vector it appends to.
    ioc::ScopedListener sent;
};

TEST_F(PlayerProfileFormTest, APureBatsmanIsSentWithBowlingStyleZero) {
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->playernameText->text(), "Ada");
    view->OnBatsmanClicked();  // no button carries the batsman choice; the view offers it
    EXPECT_TRUE(view->SelectionBatsmanpanel->activeSelf());
    // Among the batsman's choices the first hand button sets the right hand for batting. No
    // bowling hand is picked, yet the record carries 0 for it, which the style choice must have
    // filled in for the checks to pass.
    view->handButtons[0]->press();
    view->phonenumberText->setText("9876543210");
    view->age->setText("7");
    view->continueButton->press();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].playerName, "Ada");
    EXPECT_EQ(records[0].playerPhoneNumber, "9876543210");
    EXPECT_EQ(records[0].playerAge, 7);
    EXPECT_EQ(records[0].playerStyle, "batting");
    EXPECT_EQ(records[0].battingStyle, "right");
    EXPECT_EQ(records[0].playerBowlingStyle, "0");
}

TEST_F(PlayerProfileFormTest, AnAllRounderPicksBothHandsAndAFailedCheckShowsForTwoSeconds) {
    view->allrounderButton->press();
    EXPECT_FLOAT_EQ(view->allrounderButton->transform().localScale().x, login::PlayerProfileInfoView::kChosenScale.x);
    EXPECT_FLOAT_EQ(view->bowlerButton->transform().localScale().x, login::PlayerProfileInfoView::kStyleScale.x);
    view->handButtons[5]->press();  // all-rounder, left-hand bat
    // Five digits fail the mobile check. The bowling hand is missing as well at this point, but
    // that comes later in the order and is not reported yet.
    view->phonenumberText->setText("98765");
    view->continueButton->press();
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(view->profileresponseText->text(), " Mobile Number must be 1 to 10 Integers");
    EXPECT_TRUE(view->profileresponseBox->activeSelf());
    EXPECT_FLOAT_EQ(view->continueButton->transform().localScale().x, 0.8f);
    // About 2.17 seconds in steps of a sixtieth, after which the message box is hidden and the
    // button is back from 0.8 to full size.
    for (int i = 0; i < 130; ++i) runtime.step(1.f / 60.f);
    EXPECT_FALSE(view->profileresponseBox->activeSelf());
    EXPECT_FLOAT_EQ(view->continueButton->transform().localScale().x, 1.f);

    view->phonenumberText->setText("9876543210");
    view->continueButton->press();
    // With the mobile corrected the checks get one step further. An all-rounder has no default
    // bowling hand, so this one has to be picked.
    EXPECT_EQ(view->validInfo, "Bowling Style is mandatory");
    view->handButtons[6]->press();  // all-rounder, right-arm bowl
    view->continueButton->press();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].playerStyle, "allRounder");
    EXPECT_EQ(records[0].battingStyle, "left");
    EXPECT_EQ(records[0].playerBowlingStyle, "right");
}

// One style choice: how it is made, and which mark, panel and animator belong to it.
struct StyleCase {
    const char* name;
    // A plain function pointer, so a case can press a button or call the view directly where no
    // button makes that choice.
    void (*choose)(login::PlayerProfileInfoView&);
    const char* style;
    int chosen;  // 0 batsman, 1 bowler, 2 all-rounder
};

// The base fixture is already a test class, so only the parameter interface is added. The usual
// parameterised base would bring in a second copy of the test class.
class PlayerProfileStyleTest : public PlayerProfileFormTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(PlayerProfileStyleTest, AChoiceShowsOnlyItsMarkAndPanelStopsItsAnimatorAndHidesTheMobileHint) {
    ASSERT_NE(view, nullptr);
    const StyleCase& c = GetParam();
    // Opens the mobile hint first, since otherwise its being hidden after the choice would prove
    // nothing.
    view->PhoneNoEnableButton->press();
    ASSERT_TRUE(view->PhMessage->activeSelf());
    // This array and the three below share one order, batsman, bowler, all-rounder, which is also
    // the numbering of the chosen index in the case.
    const std::array<engine::Button*, 3> buttons{view->batsmanButton, view->bowlerButton, view->allrounderButton};
    const std::array<engine::GameObject*, 3> marks{view->selectImageBatsman, view->selectImageBowler,
                                                   view->selectImageAllrounder};
    const std::array<engine::GameObject*, 3> panels{view->SelectionBatsmanpanel, view->SelectionBowlerpanel,
                                                    view->SelectionAllrounderpanel};
    const std::array<login::PlayerProfileInfoAnimator*, 3> animators{view->anim_batsman, view->anim_bowler,
                                                                     view->anim_allrounder};
    // All three animators run before the choice, so a stopped one afterwards is due to the choice
    // alone.
    for (auto* a : animators) ASSERT_TRUE(a->isActiveAndEnabled());

    c.choose(*view);

    EXPECT_EQ(view->style, c.style);
    EXPECT_FALSE(view->PhMessage->activeSelf());
    // Checks the two styles not chosen as well: their marks and panels stay hidden, their
    // animators go on playing and their buttons keep the normal scale.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const bool chosen = i == c.chosen;
        EXPECT_EQ(marks[i]->activeSelf(), chosen);
        EXPECT_EQ(panels[i]->activeSelf(), chosen);
        EXPECT_EQ(animators[i]->enabled(), !chosen);
        EXPECT_EQ(animators[i]->isPlaying(), !chosen);
        const engine::Vec3 scale = chosen ? login::PlayerProfileInfoView::kChosenScale
                                          : login::PlayerProfileInfoView::kStyleScale;
        EXPECT_FLOAT_EQ(buttons[i]->transform().localScale().y, scale.y);
    }
}

// Two different buttons lead to the same all-rounder choice and must have the same effect. The
// last argument turns each case's name into part of the test's name, so the names must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Choices, PlayerProfileStyleTest,
    ::testing::Values(
        StyleCase{"AllrounderButton", [](login::PlayerProfileInfoView& v) { v.allrounderButton->press(); },
                  "allRounder", 2},
        StyleCase{"AllRounderSelectButton", [](login::PlayerProfileInfoView& v) { v.allRounderSelectButton->press(); },
                  "allRounder", 2},
        StyleCase{"BatsmanVariant", [](login::PlayerProfileInfoView& v) { v.OnBatsmanClicked(); }, "batting", 0},
        StyleCase{"BowlerVariant", [](login::PlayerProfileInfoView& v) { v.OnBowlerClicked(); }, "bowling", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Pressing these two leaves the style empty and the animators running, which is why the tests
// above call the view's own methods for those styles.
TEST_F(PlayerProfileFormTest, TheBatsmanAndBowlerButtonsCarryNoChoice) {
    view->batsmanButton->press();
    view->bowlerButton->press();
    EXPECT_EQ(view->style, "");
    EXPECT_FALSE(view->selectImageBatsman->activeSelf());
    EXPECT_FALSE(view->SelectionBowlerpanel->activeSelf());
    EXPECT_TRUE(view->anim_batsman->isPlaying());
    EXPECT_TRUE(view->anim_bowler->isPlaying());
}

TEST_F(PlayerProfileFormTest, TheMobileAndAgeButtonsMoveTheFocusAndShowOrHideTheHint) {
    for (engine::Button* b : {view->PhoneNoEnableButton, view->AgeTextButton}) {
        // The labels are switched off first, so finding them enabled after a press shows that the
        // press did it.
        b->gameObject().findChild("Text")->getComponent<engine::Text>()->setEnabled(false);
    }
    view->PhoneNoEnableButton->press();
    EXPECT_TRUE(view->PhMessage->activeSelf());
    EXPECT_TRUE(view->phonenumberText->isFocused());
    EXPECT_FALSE(view->age->isFocused());
    EXPECT_TRUE(view->PhoneNoEnableButton->interactable());
    EXPECT_TRUE(view->PhoneNoEnableButton->gameObject().findChild("Text")->getComponent<engine::Text>()->enabled());

    // Only one field holds the focus at a time: moving to the age takes it from the mobile field
    // and hides the hint that belongs there.
    view->AgeTextButton->press();
    EXPECT_FALSE(view->PhMessage->activeSelf());
    EXPECT_TRUE(view->age->isFocused());
    EXPECT_FALSE(view->phonenumberText->isFocused());
    EXPECT_TRUE(view->AgeTextButton->interactable());
    EXPECT_TRUE(view->AgeTextButton->gameObject().findChild("Text")->getComponent<engine::Text>()->enabled());
}

TEST_F(PlayerProfileFormTest, HidingTheFormRemovesEveryHandler) {
    // Disabling the view leaves the buttons themselves working, so the presses below would still
    // act if a handler had remained attached.
    view->setEnabled(false);
    for (engine::Button* b : {view->allrounderButton, view->allRounderSelectButton, view->PhoneNoEnableButton,
                              view->AgeTextButton, view->handButtons[4], view->continueButton}) {
        b->press();
    }
    EXPECT_EQ(view->style, "");
    EXPECT_EQ(view->batingstyle, "");
    EXPECT_FALSE(view->PhMessage->activeSelf());
    EXPECT_FALSE(view->phonenumberText->isFocused());
    // A press that reached the form with these empty entries would have shrunk the button to 0.8.
    EXPECT_FLOAT_EQ(view->continueButton->transform().localScale().x, 1.f);
}

TEST_F(PlayerProfileFormTest, AStyleAnimatorPulsesItsGlowUntilSwitchedOff) {
    login::PlayerProfileInfoAnimator& anim = *view->anim_allrounder;
    auto* glow = anim.gameObject().getComponent<engine::Image>();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(anim.state(), login::PlayerProfileInfoAnimator::kIdleState);
    // Twenty frames, a third of a second, are enough for the pulse to have lifted the glow's alpha
    // above zero.
    frames(20);
    EXPECT_GT(glow->color().a, 0.f);
    // Changing to another state keeps the animator playing, so the stop seen below comes from the
    // button.
    anim.play("Chosen");
    EXPECT_EQ(anim.state(), "Chosen");
    EXPECT_TRUE(anim.isPlaying());
    // Choosing the style stops its animator and puts the alpha back to zero within the press. The
    // further twenty frames show that no later update lights the glow again.
    view->allrounderButton->press();
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FLOAT_EQ(glow->color().a, 0.f);
    frames(20);
    EXPECT_FLOAT_EQ(glow->color().a, 0.f);
}

}  // namespace
