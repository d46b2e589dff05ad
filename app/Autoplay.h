#pragma once
// The headless player: after every frame it looks at the scene tree, decides which screen is up and
// acts on it only through the widgets a person would use (buttons pressed by a tap of the pointer,
// text typed into input fields, hand cards dragged onto the drop slot). It prints one line for every
// screen it sees, every ball and every result.
//
//   app::Autoplay player(runtime, {.matches = 1, .print = [](const std::string& l) { std::cout << l << '\n'; }});
//   while (!player.finished()) { runtime.step(dt); player.afterFrame(); }

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "AutoplayTour.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::game::v2 {
class IMatchInfo;
class InningsInfo;
}  // namespace com::tarnwickgames::game::v2

namespace engine {
class GameObject;
}  // namespace engine

namespace app {

// What the player types into the register and login forms.
struct Credentials {
    std::string userName;
    std::string password;
};

// How the player picks the card of its turn.
enum class CardChoice {
    First,   // the first card of the hand
    Hint,    // asks for the hint, reads it, and plays the card it names (the first card without one)
    Random,  // any card of the hand, drawn from `choiceSeed`
};

struct AutoplayOptions {
    int matches = 1;                        // practice matches to play before stopping on the hub
    CardChoice cardChoice = CardChoice::First;
    unsigned choiceSeed = 1;
    std::optional<Credentials> registerAs;  // register through the hub's register form before playing
    std::optional<Credentials> signInAs;    // what to type when the login form shows
    std::function<void(const std::string&)> print;  // receives every line (also kept in lines())
    AutoplayTours tours;                    // feature screens to visit before or after the matches
    int actionPause = 20;                   // frames between two actions, so a screen can answer the last one
                                            // (longer to let each screen settle for a look at it)
};

// The screens the player tells apart.
enum class Screen {
    None, Login, Register, SessionExpired, Hub, Searching, MatchNotFound, Toss, BatBowl, Match, Summary
};
const char* screenName(Screen screen);

// Frames an autoplay run of `matches` matches may take before it counts as stalled: half an hour of game
// time at 60 fps for the start, the tours and the first match, and ten minutes more for every further match
// (a practice match takes about one). Saturates instead of overflowing; never 0, which means "no limit".
int autoplayFrameLimit(int matches);

// The end of one match as the player saw it.
struct MatchOutcome {
    std::string winner;  // "you", "opponent" or "draw"
    int myScore = 0;
    int opponentScore = 0;
    int balls = 0;       // balls seen in both innings
    bool operator==(const MatchOutcome&) const = default;
};

class Autoplay {
public:
    Autoplay(engine::Runtime& runtime, AutoplayOptions options);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Looks at the screen and acts; call once after every frame.
    void afterFrame();

    // The wanted matches are played and the hub is showing again.
    bool finished() const { return finished_; }
    Screen screen() const { return screen_; }
    // Every screen entered so far, in order (repeats when a screen is left and entered again).
    const std::vector<Screen>& screensSeen() const { return screensSeen_; }
    // The outcome of every match so far (only the last one without the history).
    const std::vector<MatchOutcome>& outcomes() const { return outcomes_; }
    int matchesPlayed() const { return matchesPlayed_; }
    const std::vector<std::string>& lines() const { return lines_; }
    // Without the history (lines, screens, outcomes) a long run does not grow (the printer still gets
    // every line).
    void setKeepHistory(bool keep) { keepHistory_ = keep; }
    // The player's hands and eyes, for its tours.
    // The first active object at `path` ("Parent/Child/..."; the first segment names any active object).
    engine::GameObject* find(std::string_view path) const;
    bool shown(std::string_view path) const { return find(path) != nullptr; }
    // The text of the Text component at `path`, when it is shown.
    std::optional<std::string> textAt(std::string_view path) const;
    // Taps the interactable button at `path` where a finger would land; false when it cannot yet.
    bool tap(const std::string& path);
    // The same for a button found by looking (one of several rows of the same name).
    bool tap(engine::GameObject& object);
    // Types into the input field at `path`.
    bool type(const std::string& path, const std::string& text);
    // Taps the interactable slider at `path` at `fraction` (0 to 1) of its width; false when it cannot yet.
    bool slide(const std::string& path, float fraction);
    void say(const std::string& line);
    engine::Runtime& runtime() { return runtime_; }
    const AutoplayOptions& options() const { return options_; }
    // Frames since the current screen showed.
    int framesOnScreen() const { return framesOnScreen_; }

    // Raised after every card this player drops (tests use it to disturb the match at a known point).
    std::function<void(const std::string& card)> onCardPlayed;

private:
    Screen detect() const;
    void act();
    void actOnMatch();
    void observeMatch();
    void reportFormError();
    // The achievements a match brought close to completion, shown over the hub after its summary:
    // printed once, then closed. True while the panel is up.
    bool closeMissionsAfterMatch();
    // Taps the button of `object`, named `path` in the warning of a cover that stays.
    bool tapButton(engine::GameObject& object, const std::string& path);
    // Runs the current tour of `when`; true while such a tour is left to run.
    bool runTour(AutoplayTour::When when);

    engine::Runtime& runtime_;
    AutoplayOptions options_;
    Screen screen_ = Screen::None;
    std::vector<Screen> screensSeen_;
    std::vector<MatchOutcome> outcomes_;
    std::vector<std::string> lines_;
    bool keepHistory_ = true;
    int matchesPlayed_ = 0;
    bool finished_ = false;
    bool registered_ = false;
    bool registerPressed_ = false;
    int cooldown_ = 0;        // frames to wait before the next action
    int screenActions_ = 0;   // actions taken on the current screen
    int framesOnScreen_ = 0;  // frames since the current screen showed
    int coveredFrames_ = 0;   // frames the button to press has been covered
    int matchFrames_ = 0;     // frames spent on the match screen
    bool waitingLogged_ = false;
    bool coverLogged_ = false;
    std::string formError_;   // the error line last reported
    int playedFrame_ = 0;     // match frame of this player's last drop
    // The card choice of the current turn: whether the hint was asked for, its text, the random pick.
    bool hintAsked_ = false;
    std::string hintSeen_;
    std::optional<std::size_t> randomPick_;
    std::mt19937 choiceRandom_;
    engine::GameObject* chooseCard(const std::vector<engine::GameObject*>& hand);
    void printBalls();

    std::shared_ptr<com::tarnwickgames::game::v2::InningsInfo> innings_;  // the innings whose balls are printed
    int ballsPrinted_ = 0;
    int matchBalls_ = 0;
    bool resultPrinted_ = true;
    std::size_t tourIndex_ = 0;  // the next tour of options_.tours to run or finish
    bool tourAnnounced_ = false;
    bool missionsPrinted_ = false;
};

}  // namespace app
