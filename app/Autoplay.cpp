#include "Autoplay.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "DragAndDropBehaviour/DropBehaviour.h"
#include "common/GameConstants.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "game/v2/GamePlayCardView.h"
#include "game/v2/IMatchInfo.h"
#include "game/v2/InningsInfo.h"
#include "ioc/Context.h"
#include "log/Log.h"
#include "matchmaking/IChallenge.h"

namespace app {

namespace v2 = com::tarnwickgames::game::v2;

namespace {

constexpr int kReplayAfterFrames = 60;   // a drop that the slot did not take is tried again after this
constexpr int kRetryFrames = 600;       // a screen that did not answer a press is pressed again after this
constexpr int kFormPatience = 300;      // frames a submitted form may stay up without an error
constexpr int kHubSettleFrames = 240;   // the hub must stay this long before the player acts on it
constexpr int kCoverPatience = 60;      // frames a button may stay covered before it is pressed anyway
constexpr std::array<const char*, 3> kHandCards{"HandCard0", "HandCard1", "HandCard2"};

// The first active object at `path` ("Parent/Child/..."): the first segment names any active object,
// the rest is a path below it that must be active too.
engine::GameObject* findActive(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    engine::GameObject* found = nullptr;
    engine::GameObject::visitAll(
        [&](engine::GameObject& object) {
            if (object.name() != head || !object.activeInHierarchy()) return true;
            engine::GameObject* target = rest.empty() ? &object : object.findChild(rest);
            if (target == nullptr || !target->activeInHierarchy()) return true;
            found = target;
            return false;
        },
        false);
    return found;
}

// The centre of an object's rectangle in screen pixels, when it lies on the screen.
std::optional<engine::Vec2> onScreenCentre(const engine::GameObject& object, const engine::Screen& screen) {
    const engine::RectTransform* rect = object.rectTransform();
    if (rect == nullptr) return std::nullopt;
    const engine::Vec2 centre = rect->worldRect().center();
    const auto width = static_cast<float>(screen.width());
    const auto height = static_cast<float>(screen.height());
    if (centre.x < 0.f || centre.y < 0.f || centre.x > width || centre.y > height) return std::nullopt;
    return centre;
}

template <class T>
std::shared_ptr<T> rootGet() {
    ioc::Context* root = ioc::Context::first();
    return root != nullptr ? root->injectionBinder().tryGet<T>() : nullptr;
}

// A player already registered (signed in from the credentials file) has nothing to register.
bool signedInAsRegistered() {
    const auto player = rootGet<com::tarnwickgames::data::IPlayer>();
    if (!player) return false;
    const std::string type = player->meta().playerType;
    return !type.empty() && type != com::tarnwickgames::common::GameConstants::GUEST;
}

std::string winnerName(v2::Winner winner) {
    switch (winner) {
        case v2::Winner::You: return "you";
        case v2::Winner::Opponent: return "opponent";
        case v2::Winner::Draw: return "draw";
        case v2::Winner::None: break;
    }
    return "none";
}

}  // namespace

const char* screenName(Screen screen) {
    switch (screen) {
        case Screen::None: return "none";
        case Screen::Login: return "login";
        case Screen::Register: return "register";
        case Screen::SessionExpired: return "session expired";
        case Screen::Hub: return "hub";
        case Screen::Searching: return "looking for an opponent";
        case Screen::MatchNotFound: return "opponent not found";
        case Screen::Toss: return "toss";
        case Screen::BatBowl: return "bat or bowl";
        case Screen::Match: return "match";
        case Screen::Summary: return "match summary";
    }
    return "unknown";
}

int autoplayFrameLimit(int matches) {
    constexpr std::int64_t kFirst = 60 * 60 * 30;
    constexpr std::int64_t kEachFurther = 60 * 60 * 10;
    const std::int64_t frames = kFirst + static_cast<std::int64_t>(std::max(matches, 1) - 1) * kEachFurther;
    return static_cast<int>(std::min<std::int64_t>(frames, std::numeric_limits<int>::max()));
}

Autoplay::Autoplay(engine::Runtime& runtime, AutoplayOptions options)
    : runtime_(runtime), options_(std::move(options)), choiceRandom_(options_.choiceSeed) {
    if (!options_.registerAs) registered_ = true;
    if (options_.registerAs && !options_.signInAs) options_.signInAs = options_.registerAs;
    // The tours of the first start come before the matches, the others after them, each in its order.
    std::erase(options_.tours, nullptr);
    std::stable_partition(options_.tours.begin(), options_.tours.end(), [](const auto& tour) {
        return tour->when() == AutoplayTour::When::BeforeMatches;
    });
}

Autoplay::~Autoplay() = default;

void Autoplay::say(const std::string& line) {
    if (options_.print) options_.print(line);
    if (keepHistory_) lines_.push_back(line);
}

Screen Autoplay::detect() const {
    // Front to back: the panels laid over others come first.
    if (shown("SessionExpiredCanvas/Panel")) return Screen::SessionExpired;
    if (shown("RegisterView")) return Screen::Register;
    if (shown("LoginView")) return Screen::Login;
    if (shown("MatchSummaryView")) return Screen::Summary;
    if (shown("TossPanel")) return Screen::Toss;
    if (shown("BatBowlPanel")) return Screen::BatBowl;
    if (shown("MatchNotFoundPanel")) return Screen::MatchNotFound;
    if (shown("LookingForOpponentPopUp")) return Screen::Searching;
    if (shown("GamePlayCanvas")) return Screen::Match;
    if (shown("MainMenuView") && shown("NetPracticeButton")) return Screen::Hub;
    return Screen::None;
}

engine::GameObject* Autoplay::find(std::string_view path) const { return findActive(path); }

std::optional<std::string> Autoplay::textAt(std::string_view path) const {
    const engine::GameObject* object = findActive(path);
    const auto* text = object != nullptr ? object->getComponent<engine::Text>() : nullptr;
    if (text == nullptr) return std::nullopt;
    return text->text();
}

bool Autoplay::runTour(AutoplayTour::When when) {
    if (tourIndex_ >= options_.tours.size() || options_.tours[tourIndex_]->when() != when) return false;
    AutoplayTour& tour = *options_.tours[tourIndex_];
    if (!tourAnnounced_) {
        say("tour: " + std::string(tour.name()));
        tourAnnounced_ = true;
    }
    switch (tour.act(*this)) {
        case AutoplayTour::Step::Waiting:
            break;
        case AutoplayTour::Step::Acted:
            cooldown_ = options_.actionPause;
            break;
        case AutoplayTour::Step::Done:
            say("tour: " + std::string(tour.name()) + " done");
            ++tourIndex_;
            tourAnnounced_ = false;
            cooldown_ = options_.actionPause;
            break;
    }
    return true;
}

bool Autoplay::tap(const std::string& path) {
    engine::GameObject* object = findActive(path);
    return object != nullptr && tapButton(*object, path);
}

bool Autoplay::tap(engine::GameObject& object) {
    return object.activeInHierarchy() && tapButton(object, object.name());
}

bool Autoplay::tapButton(engine::GameObject& target, const std::string& path) {
    engine::GameObject* object = &target;
    auto* button = object->getComponent<engine::Button>();
    if (button == nullptr || !button->isInteractable()) return false;
    // A tap where the player would put a finger.
    if (const auto centre = onScreenCentre(*object, runtime_.screen())) {
        engine::GameObject* hit = runtime_.eventSystem().raycast(*centre);
        if (hit != nullptr && (hit == object || hit->isChildOf(*object))) {
            coveredFrames_ = 0;
            runtime_.input().tap(*centre);
            return true;
        }
        // Something lies over the button (a splash, a panel sliding away): wait for it, as a player
        // would; only a cover that stays is reported and the button pressed as keyboard focus would.
        if (++coveredFrames_ < kCoverPatience) return false;
        logging::warn("autoplay: " + path + " stays covered by " + (hit ? hit->name() : std::string("nothing")) +
                      "; pressing it directly");
    }
    coveredFrames_ = 0;
    button->press();
    return true;
}

bool Autoplay::slide(const std::string& path, float fraction) {
    engine::GameObject* object = findActive(path);
    auto* slider = object != nullptr ? object->getComponent<engine::Slider>() : nullptr;
    if (slider == nullptr || !slider->isInteractable() || !onScreenCentre(*object, runtime_.screen())) return false;
    const auto rect = object->rectTransform()->worldRect();
    const engine::Vec2 point{rect.x + rect.width * std::clamp(fraction, 0.f, 1.f), rect.center().y};
    engine::GameObject* hit = runtime_.eventSystem().raycast(point);
    if (hit != nullptr && (hit == object || hit->isChildOf(*object))) {
        coveredFrames_ = 0;
        runtime_.input().tap(point);
        return true;
    }
    // As with a button: wait for a cover to go; one that stays is reported and the value set as the
    // keyboard would set it.
    if (++coveredFrames_ < kCoverPatience) return false;
    logging::warn("autoplay: " + path + " stays covered by " + (hit ? hit->name() : std::string("nothing")) +
                  "; setting it directly");
    coveredFrames_ = 0;
    slider->setNormalizedValue(std::clamp(fraction, 0.f, 1.f));
    return true;
}

bool Autoplay::type(const std::string& path, const std::string& text) {
    engine::GameObject* object = findActive(path);
    auto* field = object != nullptr ? object->getComponent<engine::InputField>() : nullptr;
    if (field == nullptr) return false;
    field->setText(text);
    return true;
}

void Autoplay::afterFrame() {
    const Screen now = detect();
    if (now != screen_) {
        if (now == Screen::Match && screen_ != Screen::Summary) {
            matchFrames_ = 0;
            waitingLogged_ = false;
            playedFrame_ = 0;
        }
        if (now == Screen::Searching || now == Screen::Toss) resultPrinted_ = false;
        screen_ = now;
        screenActions_ = 0;
        framesOnScreen_ = 0;
        coveredFrames_ = 0;
        cooldown_ = options_.actionPause;
        if (now != Screen::None) {
            if (keepHistory_) screensSeen_.push_back(now);
            say(std::string("screen: ") + screenName(now));
        }
    }
    ++framesOnScreen_;
    reportFormError();
    observeMatch();
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    act();
}

void Autoplay::reportFormError() {
    std::string message;
    for (const char* path : {"RegisterView/ErrorMessage/Text", "LoginView/ErrorMessage/Text"}) {
        if (engine::GameObject* line = findActive(path)) {
            if (const auto* text = line->getComponent<engine::Text>()) message = text->text();
        }
    }
    if (message != formError_ && !message.empty()) say("form error: " + message);
    formError_ = message;
}

void Autoplay::act() {
    const auto acted = [this](bool done) {
        if (done) {
            ++screenActions_;
            cooldown_ = options_.actionPause;
        }
    };
    switch (screen_) {
        case Screen::SessionExpired:
            acted(tap("ReloginButton"));
            break;
        case Screen::Register:
            if (!options_.registerAs) break;
            if (screenActions_ > 0) {
                // Registered, yet the form stays over the hub: leave it by its login link and sign in.
                if (screenActions_ == 1 && framesOnScreen_ > kFormPatience && formError_.empty() &&
                    tap("RegisterPanel/LoginLabel")) {
                    say("register: the form stays up after the press; signing in instead");
                    acted(true);
                }
                break;
            }
            type("RegisterPanel/UserNameInput", options_.registerAs->userName);
            type("RegisterPanel/PasswordInput", options_.registerAs->password);
            type("RegisterPanel/ConfirmPasswordInput", options_.registerAs->password);
            registerPressed_ = tap("RegisterPanel/RegisterButton");
            acted(registerPressed_);
            break;
        case Screen::Login:
            // Every match and tour done, the last one signing out: the run ends on the login panel.
            if (!options_.tours.empty() && tourIndex_ >= options_.tours.size() && matchesPlayed_ >= options_.matches) {
                if (!finished_) say("autoplay: done after " + std::to_string(matchesPlayed_) + " match(es), signed out");
                finished_ = true;
                break;
            }
            // The form still up long after the press: a failed sign-in; try again.
            if (screenActions_ > 0 && framesOnScreen_ < kRetryFrames * screenActions_) break;
            if (!options_.signInAs) {
                if (!registered_ && tap("LoginPanel/RegisterLabel")) acted(true);
                break;
            }
            type("LoginPanel/UserNameInput", options_.signInAs->userName);
            type("LoginPanel/PasswordInput", options_.signInAs->password);
            acted(tap("LoginPanel/LoginButton"));
            break;
        case Screen::Hub:
            if (closeMissionsAfterMatch()) break;
            // A tour under way goes on over the hub (its screens lie over it).
            if (tourAnnounced_ && runTour(options_.tours[tourIndex_]->when())) break;
            // Between the matchmaking panels and the match the hub shows for a moment: act only on
            // a hub that stays.
            if (framesOnScreen_ < kHubSettleFrames) break;
            if (registerPressed_ || signedInAsRegistered()) registered_ = true;
            if (!registered_) {
                acted(shown("LoginPopup") ? tap("LoginPopup/RegisterButton") : tap("PlayButton"));
                break;
            }
            if (runTour(AutoplayTour::When::BeforeMatches)) break;
            if (matchesPlayed_ >= options_.matches) {
                if (runTour(AutoplayTour::When::AfterMatches)) break;
                if (!finished_) say("autoplay: done after " + std::to_string(matchesPlayed_) + " match(es)");
                finished_ = true;
                break;
            }
            // One press; another only when the hub is still up long after it.
            if (screenActions_ == 0 || framesOnScreen_ > kRetryFrames * screenActions_) acted(tap("NetPracticeButton"));
            break;
        case Screen::MatchNotFound:
            acted(tap("RetryButton"));
            break;
        case Screen::Toss:
            if (screenActions_ == 0) acted(tap("HeadsButton"));
            break;
        case Screen::BatBowl:
            if (screenActions_ == 0) acted(tap("BatButton"));
            break;
        case Screen::Match:
            actOnMatch();
            break;
        case Screen::Summary:
            acted(tap("SummaryHomeButton"));
            break;
        case Screen::None:
            // A feature screen that covers the whole hub.
            if (tourAnnounced_) runTour(options_.tours[tourIndex_]->when());
            break;
        case Screen::Searching:
            break;
    }
}

bool Autoplay::closeMissionsAfterMatch() {
    engine::GameObject* rows = findActive("AchievementMissionsScreen/Body/Rows");
    if (rows == nullptr) {
        missionsPrinted_ = false;
        return false;
    }
    if (!missionsPrinted_) {
        for (std::size_t i = 0; i < rows->childCount(); ++i) {
            engine::GameObject& row = rows->child(i);
            if (!row.activeInHierarchy() || row.destroyRequested()) continue;
            const auto text = [&row](const char* name) {
                const engine::GameObject* object = row.findChild(name);
                const auto* t = object != nullptr ? object->getComponent<engine::Text>() : nullptr;
                return t != nullptr ? t->text() : std::string("?");
            };
            say("achievement missions: " + text("AchievementName") + " " + text("IndicationText"));
        }
        missionsPrinted_ = true;
    }
    if (tap("AchievementMissionsScreen/Body/CloseButton")) {
        say("achievement missions: closed");
        cooldown_ = options_.actionPause;
    }
    return true;
}

void Autoplay::actOnMatch() {
    ++matchFrames_;
    // The scorecard of the innings break (and of the end) slides in with its continue button.
    if (engine::GameObject* next = findActive("ScoreCardContinueButton");
        next != nullptr && onScreenCentre(*next, runtime_.screen())) {
        if (tap("ScoreCardContinueButton")) {
            say("scorecard: continue");
            cooldown_ = options_.actionPause;
        }
        return;
    }
    // The player's turn as the screen shows it: the status line, and a drop slot still open for this turn.
    const engine::GameObject* status = findActive("TurnStatusText");
    const auto* statusText = status != nullptr ? status->getComponent<engine::Text>() : nullptr;
    if (statusText == nullptr || statusText->text() != "Your Turn" || !DragAndDropBehaviour::DropBehaviour::isAvailable()) {
        return;
    }
    if (matchFrames_ - playedFrame_ < kReplayAfterFrames && playedFrame_ > 0) return;

    // A player who follows the hints asks for one, reads it, and plays once the pop-up has gone.
    if (options_.cardChoice == CardChoice::Hint && !hintAsked_) {
        for (const char* button : {"HintNetPracticeButton", "HintButton"}) {
            if (!shown(button)) continue;
            // Offered: wait until the tap lands (a banner may still lie over the button).
            if (tap(button)) {
                hintAsked_ = true;
                cooldown_ = options_.actionPause;
            }
            return;
        }
        hintAsked_ = true;  // no hint on offer this turn
    }
    if (shown("HintPopup")) {
        if (const auto text = textAt("HintPopup/HintText"); text && !text->empty() && *text != hintSeen_) {
            hintSeen_ = *text;
            say("hint: " + hintSeen_);
        }
        return;
    }

    engine::GameObject* slot = findActive("PlayerDropSlot");
    std::vector<engine::GameObject*> hand;
    for (const char* name : kHandCards) {
        if (engine::GameObject* candidate = findActive(name); candidate != nullptr && candidate->rectTransform()) {
            hand.push_back(candidate);
        }
    }
    engine::GameObject* card = chooseCard(hand);
    if (slot == nullptr || card == nullptr || slot->rectTransform() == nullptr) {
        if (!waitingLogged_) {
            say("match: my turn, but no hand card is on the screen yet");
            waitingLogged_ = true;
        }
        return;
    }
    const auto from = onScreenCentre(*card, runtime_.screen());
    const auto to = onScreenCentre(*slot, runtime_.screen());
    if (!from || !to) return;  // still sliding in
    // A finger on the card must land on the card (a banner or a popup may still lie over the hand).
    if (engine::GameObject* hit = runtime_.eventSystem().raycast(*from);
        hit == nullptr || (hit != card && !hit->isChildOf(*card))) {
        if (!coverLogged_) {
            say("match: the hand is covered by " + (hit ? hit->name() : std::string("nothing")) + "; waiting");
            coverLogged_ = true;
        }
        return;
    }
    coverLogged_ = false;
    const auto* view = card->getComponent<v2::GamePlayCardView>();
    const std::string name = view != nullptr ? view->cardName : card->name();
    runtime_.input().drag(*from, *to, 6);
    playedFrame_ = matchFrames_;
    hintAsked_ = false;
    hintSeen_.clear();
    randomPick_.reset();
    cooldown_ = options_.actionPause;
    say("play: " + name);
    if (onCardPlayed) onCardPlayed(name);
}

engine::GameObject* Autoplay::chooseCard(const std::vector<engine::GameObject*>& hand) {
    if (hand.empty()) return nullptr;
    switch (options_.cardChoice) {
        case CardChoice::First:
            break;
        case CardChoice::Random:
            if (!randomPick_) randomPick_ = std::uniform_int_distribution<std::size_t>(0, hand.size() - 1)(choiceRandom_);
            return hand[std::min(*randomPick_, hand.size() - 1)];
        case CardChoice::Hint: {
            // The hint names the card as its face reads: "Try Cover Drive".
            const auto player = rootGet<com::tarnwickgames::data::IPlayer>();
            for (engine::GameObject* card : hand) {
                const auto* view = card->getComponent<v2::GamePlayCardView>();
                const auto known = view != nullptr && player ? player->GetCard(view->cardName) : nullptr;
                const std::string shown = known ? known->displayName() : std::string();
                if (!shown.empty() && hintSeen_.size() >= shown.size() &&
                    hintSeen_.compare(hintSeen_.size() - shown.size(), shown.size(), shown) == 0) {
                    return card;
                }
            }
            break;
        }
    }
    return hand.front();
}

void Autoplay::printBalls() {
    if (!innings_) return;
    int index = 0;
    int total = 0;
    for (const auto& over : innings_->overs) {
        for (const auto& ball : over.Balls()) {
            ++index;
            if (ball.run > 0) total += ball.run;
            if (index <= ballsPrinted_) continue;
            ballsPrinted_ = index;
            ++matchBalls_;
            resultPrinted_ = false;
            say("ball " + std::to_string(innings_->Inning) + "." + std::to_string(index) + ": " +
                (ball.isWicket() ? std::string("wicket") : std::to_string(ball.run) + " run(s)") + " (bowled " +
                ball.bowlCard + ", batted " + ball.batCard + "), total " + std::to_string(total));
        }
    }
}

void Autoplay::observeMatch() {
    const auto match = rootGet<v2::IMatchInfo>();
    if (!match) return;
    // The last ball of an innings and the next innings can arrive in one frame: the innings held
    // here is finished before the new one is taken.
    printBalls();
    if (const auto innings = match->GetCurrentInning(); innings && innings != innings_) {
        innings_ = innings;
        ballsPrinted_ = 0;
        if (innings->Inning <= 1) matchBalls_ = 0;
        printBalls();
    }
    if (resultPrinted_ || !match->isChallengeDone() || match->winner() == v2::Winner::None) return;
    resultPrinted_ = true;
    MatchOutcome outcome;
    outcome.winner = winnerName(match->winner());
    outcome.balls = matchBalls_;
    if (const auto challenge = rootGet<com::tarnwickgames::matchmaking::IChallenge>()) {
        outcome.myScore = match->GetMyScore(challenge->playerId);
        outcome.opponentScore = match->GetMyScore(challenge->opponentId);
    }
    ++matchesPlayed_;
    if (!keepHistory_) outcomes_.clear();
    outcomes_.push_back(outcome);
    say("result: " + outcome.winner + (outcome.winner == "draw" ? "" : " won") + ", " +
        std::to_string(outcome.myScore) + " to " + std::to_string(outcome.opponentScore) + " in " +
        std::to_string(outcome.balls) + " balls");
}

}  // namespace app
