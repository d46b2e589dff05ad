// The whole client played through its widgets by the autoplay driver, on fresh data folders.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "TempFolder.h"
#include "Utitlity/SaveSystem.h"
#include "backend/Client.h"
#include "common/GameConstants.h"
#include "data/IPlayer.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "ioc/Context.h"
#include "localbackend/CardCatalogue.h"
#include "localbackend/LocalBackend.h"
#include "matchmaking/IChallenge.h"

namespace app {
// Readable outcomes in failure messages.
void PrintTo(const MatchOutcome& outcome, std::ostream* out) {
    *out << outcome.winner << " " << outcome.myScore << "-" << outcome.opponentScore << " in " << outcome.balls
         << " balls";
}
}  // namespace app

namespace {

using namespace com::tarnwickgames;
using app::Screen;

// Each test plays the client on a temporary folder, stepping it until a condition holds or a frame
// limit runs out, and then reads the screens, lines and outcomes the autoplay recorded. Those
// records are checked against the embedded backend's state, the injected player data or a second
// run. Where two runs must play alike, the seed has to be fixed before either of them is made,
// since the backend takes it when it is created.
constexpr int kMatchFrames = 40'000;  // a practice match takes well under this (about 11 minutes at 60 fps)
constexpr int kStartFrames = 2'000;

// Without credentials the run stays a guest; with zero matches it signs in and plays none, which
// is enough for tests of the start and of the tours.
app::AutoplayOptions playing(int matches, std::optional<app::Credentials> registerAs = std::nullopt) {
    app::AutoplayOptions options;
    options.matches = matches;
    options.registerAs = std::move(registerAs);
    return options;
}

// True when `wanted` appears in `seen` in this order (other screens may come between).
bool inOrder(const std::vector<Screen>& seen, const std::vector<Screen>& wanted) {
    auto at = seen.begin();
    for (Screen screen : wanted) {
        at = std::find(at, seen.end(), screen);
        if (at == seen.end()) return false;
        // Stepping past the match makes a repeated screen need a visit of its own: Hub, Match, Hub
        // is not found in a run that saw only Hub, Match.
        ++at;
    }
    return true;
}

// The fragment may stand anywhere in a line, so a prefix such as "play: " is enough when the rest
// varies.
bool saw(const app::Autoplay& player, const std::string& fragment) {
    return std::any_of(player.lines().begin(), player.lines().end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

// Resolved anew at each call, so no pointer from a finished run is carried into the next; the
// registered-player test calls it under two runs in turn.
std::shared_ptr<data::IPlayer> signedInPlayer() {
    return ioc::Context::first()->injectionBinder().get<data::IPlayer>();
}

// The embedded backend's innings total of `batter` in a challenge.
int backendScore(e2e::ClientRun& run, const std::string& challengeId, const std::string& batter) {
    const auto& innings = run.app().host().localBackend()->state()["challenges"][challengeId]["match"]["innings"];
    for (const auto& one : innings) {
        // An unlisted batter or an innings without a total gives -1 and not 0, so missing data
        // cannot pass for an innings without runs.
        if (one.value("batter", std::string()) == batter) return one.value("total", -1);
    }
    return -1;
}

// What the backend says about the client's session to a request that needs one: "" when signed in.
std::string sessionAnswer(e2e::ClientRun& run) {
    // Empty until the reply comes, which keeps "no reply yet" apart from a reply without an
    // authentication error, stored as an empty string.
    std::optional<std::string> answer;
    run.app().host().client()->send(backend::Request::event("GetPlayerInfo").with("gamecode", "Cricket"),
                                    [&](const backend::Response& response) {
                                        answer = response.errorData().getString("authentication").value_or("");
                                    });
    // The reply arrives while frames run, so the client is stepped up to ten times and stops at
    // the first answer. The fallback text equals neither value the callers expect, so silence
    // fails their checks.
    for (int i = 0; i < 10 && !answer; ++i) run.frame();
    return answer.value_or("no answer");
}

// Plays one match as a guest and returns its outcome. It uses EXPECT and not ASSERT because the
// fatal macros return without a value and so compile only in void functions; a run that ended
// without an outcome therefore gets a default one instead of a front() on an empty list.
app::MatchOutcome playOneMatch(const TempFolder& folder, const std::function<void(e2e::ClientRun&)>& eachFrame = {}) {
    e2e::ClientRun run(folder.path(), playing(1));
    EXPECT_TRUE(run.started());
    const bool done = run.runUntil(
        [&] {
            // The hook runs before the finish check, so it also sees the state in which the run
            // ends.
            if (eachFrame) eachFrame(run);
            return run.player().finished();
        },
        kMatchFrames);
    EXPECT_TRUE(done) << run.where();
    return run.player().outcomes().empty() ? app::MatchOutcome{} : run.player().outcomes().front();
}

TEST(Autoplay, GuestPlaysAPracticeMatchToTheSummaryAndGoesHome) {
    TempFolder folder;
    e2e::ClientRun run(folder.path(), playing(1));
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.runUntil([&] { return run.player().screen() == Screen::Match; }, kMatchFrames)) << run.where();
    const auto challenge = ioc::Context::first()->injectionBinder().get<matchmaking::IChallenge>();
    // Copied as strings while the match is on, because the backend's totals are looked up by these
    // ids after the player has gone home.
    const std::string challengeId = challenge->challengeId, me = challenge->playerId, bot = challenge->opponentId;
    ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kMatchFrames)) << run.where();

    const app::Autoplay& player = run.player();
    EXPECT_TRUE(inOrder(player.screensSeen(), {Screen::Hub, Screen::Toss, Screen::Match, Screen::Summary, Screen::Hub}))
        << run.where();
    // The order check above allows further screens after the last hub; this one makes sure the run
    // ended there.
    EXPECT_EQ(player.screen(), Screen::Hub);
    EXPECT_EQ(signedInPlayer()->meta().playerType, common::GameConstants::GUEST);

    ASSERT_EQ(player.outcomes().size(), 1u);
    const app::MatchOutcome& outcome = player.outcomes().front();
    EXPECT_NE(outcome.winner, "none");
    EXPECT_GT(outcome.balls, 1);
    EXPECT_TRUE(saw(player, "ball 1.1: ")) << run.where();
    EXPECT_TRUE(saw(player, "ball 2.1: ")) << run.where();
    EXPECT_TRUE(saw(player, "play: ")) << "the player dropped no card himself";
    EXPECT_TRUE(saw(player, "result: ")) << run.where();

    // What the screen showed is what the backend decided.
    EXPECT_EQ(outcome.myScore, backendScore(run, challengeId, me));
    EXPECT_EQ(outcome.opponentScore, backendScore(run, challengeId, bot));
    // The winner is worked out again from the two scores just matched with the backend: 42 to 37
    // must read "you", 37 to 42 "opponent", and equal scores "draw".
    const std::string expected = outcome.myScore > outcome.opponentScore   ? "you"
                                 : outcome.myScore < outcome.opponentScore ? "opponent"
                                                                           : "draw";
    EXPECT_EQ(outcome.winner, expected);
}

TEST(Autoplay, RegisteredPlayerPlaysQuitsAndTheNextStartSignsInFromTheCredentialsFile) {
    TempFolder folder;
    const app::Credentials account{"e2e_batsman", "Long-enough-9"};
    {
        // The enclosing block destroys this client before the second one is built on the same
        // folder, as a real quit and restart would.
        e2e::ClientRun run(folder.path(), playing(1, account));
        ASSERT_TRUE(run.started());
        ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kMatchFrames)) << run.where();
        // The first hub is the guest's, the second the one reached after registering.
        EXPECT_TRUE(inOrder(run.player().screensSeen(), {Screen::Hub, Screen::Register, Screen::Hub, Screen::Match,
                                                         Screen::Summary, Screen::Hub}))
            << run.where();
        EXPECT_EQ(run.player().outcomes().size(), 1u);
        EXPECT_NE(signedInPlayer()->meta().playerType, common::GameConstants::GUEST);
        EXPECT_TRUE(Utitlity::SaveSystem::IsCredentialsFileExist());
    }
    // The player quit; the next start must not ask for the password.
    e2e::ClientRun again(folder.path(), playing(0));
    ASSERT_TRUE(again.started());
    ASSERT_TRUE(again.runUntil([&] { return again.player().screen() == Screen::Hub; }, kStartFrames)) << again.where();
    const auto& seen = again.player().screensSeen();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Screen::Login), 0) << again.where();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Screen::Register), 0) << again.where();
    EXPECT_NE(signedInPlayer()->meta().playerType, common::GameConstants::GUEST);
    EXPECT_EQ(signedInPlayer()->meta().userName, account.userName);
}

// Fixes the embedded backend's seed for the backends made while it lives, so two runs play alike.
class FixedBackendSeed {
public:
    explicit FixedBackendSeed(const char* seed) { setenv("STUMPWELL_BACKEND_SEED", seed, 1); }
    // Clears the variable so that the seed does not carry over to tests run later in the same
    // process.
    ~FixedBackendSeed() { unsetenv("STUMPWELL_BACKEND_SEED"); }
    // A copy would clear the variable at its own end while the first object still counts on it.
    FixedBackendSeed(const FixedBackendSeed&) = delete;
    FixedBackendSeed& operator=(const FixedBackendSeed&) = delete;
};

// A player who follows the hints asks for one on its turn, reads it, and plays the card it names
// (the first match's tutorial may keep the hint back on some turns).
TEST(Autoplay, AHintFollowerPlaysTheCardTheHintNames) {
    const FixedBackendSeed seed("1915");
    TempFolder folder;
    app::AutoplayOptions options = playing(3);
    options.cardChoice = app::CardChoice::Hint;
    e2e::ClientRun run(folder.path(), options);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, 3 * kMatchFrames)) << run.where();
    int followed = 0;
    std::string hinted;
    for (const std::string& line : run.player().lines()) {
        // Keeps the text after the six characters of "hint: " until the next play. A newer hint
        // replaces an older one that was not yet followed.
        if (line.rfind("hint: ", 0) == 0) hinted = line.substr(6);
        if (line.rfind("play: ", 0) != 0 || hinted.empty()) continue;
        // The play line is resolved to a catalogue card because the hint is compared by the card's
        // display name.
        const auto* card = localbackend::findCard(line.substr(6));
        ASSERT_NE(card, nullptr) << line;
        EXPECT_NE(hinted.find(card->displayName), std::string::npos) << hinted << " then " << line;
        ++followed;
        // A hint counts for one play only; later plays are skipped until a new hint is logged,
        // which covers the turns where none was given.
        hinted.clear();
    }
    // With no hint and play paired, the loop would check nothing and still pass.
    EXPECT_GT(followed, 0) << run.where();
}

TEST(Autoplay, BackendLostMidMatchQueuesThePlaysAndTheMatchEndsAsAnUndisturbedOne) {
    // One seed object spans both matches, so the calm and the disturbed backend start from the
    // same seed.
    const FixedBackendSeed seed("20261227");
    TempFolder calm;
    const app::MatchOutcome undisturbed = playOneMatch(calm);
    // Two runs that both came to nothing could compare equal at the end, so the calm one must have
    // a real result first.
    ASSERT_NE(undisturbed.winner, "none");

    TempFolder stormy;
    // Zero means the line is up, one that it is to be cut at the next check, and higher values
    // count the checks since then.
    int offlineFrames = 0;
    int cardsPlayed = 0;
    std::size_t queuedWhileOffline = 0;  // the most requests seen waiting
    bool reconnected = false;
    const app::MatchOutcome disturbed = playOneMatch(stormy, [&](e2e::ClientRun& run) {
        backend::Client& client = *run.app().host().client();
        engine::Application& application = run.app().runtime().application();
        // The player exists only inside playOneMatch, so the callback is attached from the hook,
        // once, when it is still unset.
        if (!run.player().onCardPlayed) {
            // The line goes down right after the player's second drop, so that play waits in the queue.
            run.player().onCardPlayed = [&](const std::string&) {
                // The count passes two only once, so the line goes down a single time in the
                // match.
                if (++cardsPlayed == 2) offlineFrames = 1;
            };
        }
        if (offlineFrames == 1) {
            client.setOnline(false);
            application.setInternetReachability(engine::NetworkReachability::NotReachable);
        }
        if (offlineFrames > 0) {
            // Measured before the reconnect below can let the queue drain, and kept as a peak
            // because its length changes from frame to frame.
            queuedWhileOffline = std::max(queuedWhileOffline, client.waitingDurableRequests().size());
            // The check that cuts the line raises the counter from 1 to 2; the 150th reaches 151,
            // resets it to zero and brings the line back.
            if (++offlineFrames > 150) {
                offlineFrames = 0;
                reconnected = true;
                application.setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
                client.setOnline(true);
            }
        }
    });
    // This and the queue check give the comparison below its meaning: without an outage that
    // began, held a request back and ended, equal outcomes would only show that the seed works.
    EXPECT_TRUE(reconnected);
    EXPECT_GT(queuedWhileOffline, 0u) << "no request waited for the line to come back";
    EXPECT_EQ(disturbed, undisturbed);
}

TEST(Autoplay, ExpiredSessionOpensTheSessionExpiredPanelAndTheReloginWorks) {
    TempFolder folder;
    const app::Credentials account{"e2e_keeper", "Long-enough-7"};
    e2e::ClientRun run(folder.path(), playing(1, account));
    ASSERT_TRUE(run.started());
    // Back on the hub after registering, the backend forgets the session.
    const auto hubs = [&] {
        // Counts the entries for the hub, not whether it is showing: the guest's hub is the first,
        // so two means that registering is over.
        const auto& seen = run.player().screensSeen();
        return std::count(seen.begin(), seen.end(), Screen::Hub);
    };
    ASSERT_TRUE(run.runUntil([&] { return hubs() == 2; }, kStartFrames * 4)) << run.where();
    localbackend::LocalBackend& server = *run.app().host().localBackend();
    // The test adds its own event to the backend. Its handler signs out the connection that sent
    // it, which is why the client itself has to send the request.
    server.registerEvent(
        "E2eExpireSession",
        [](localbackend::EventContext& context) {
            context.signOut();
            return localbackend::answer::script({{"Response", "expired"}});
        },
        localbackend::Access::Anyone);
    // The reply is ignored; what the test waits for is the panel.
    run.app().host().client()->send(backend::Request::event("E2eExpireSession"), [](const backend::Response&) {});

    ASSERT_TRUE(run.runUntil([&] { return run.player().screen() == Screen::SessionExpired; }, kStartFrames))
        << run.where();
    // The question steps the client by up to ten frames, so the autoplay may already be moving on
    // from the panel when the answer is checked.
    EXPECT_EQ(sessionAnswer(run), "NOTAUTHORIZED") << "the backend still knows the session";

    // The player presses relogin and signs in on the login form.
    ASSERT_TRUE(run.runUntil([&] { return run.player().screen() == Screen::Login; }, kStartFrames)) << run.where();
    const auto menus = [&] {
        engine::SceneManager& scenes = run.app().runtime().scenes();
        int count = 0;
        for (int i = 0; i < scenes.sceneCount(); ++i) count += scenes.sceneAt(i).name() == "_MainMenu" ? 1 : 0;
        return count;
    };
    // Main menu scenes are counted because one may still be loaded under the login form. If one is
    // there now, the wait ends only at two, so an old menu cannot pass for the relogin's.
    const int menusBefore = menus();
    ASSERT_TRUE(run.runUntil([&] { return menus() > menusBefore; }, kStartFrames)) << run.where();
    EXPECT_EQ(sessionAnswer(run), "") << "the relogin left the connection signed out";
    EXPECT_EQ(signedInPlayer()->meta().userName, account.userName);
    // Exactly one visit: the panel must not open again once the player has signed in anew.
    EXPECT_EQ(std::count(run.player().screensSeen().begin(), run.player().screensSeen().end(), Screen::SessionExpired),
              1);
}

}  // namespace

// A tour that opens one hub screen through its menu button and leaves it by its back button.
class OpenAndLeaveTour : public app::AutoplayTour {
public:
    OpenAndLeaveTour(When when, std::string button, std::string back)
        : when_(when), button_(std::move(button)), back_(std::move(back)) {}
    // The button's name doubles as the tour's name, which is what the "tour: " lines compared
    // below show. The view points into the member, so it holds only as long as the tour does.
    std::string_view name() const override { return button_; }
    When when() const override { return when_; }
    // Called again and again, doing at most one tap per call; the two flags carry the progress
    // between calls. A tap that does not go through leaves the tour waiting, to be tried again at
    // the next call, and it is done only when the back button has taken its tap.
    Step act(app::Autoplay& player) override {
        if (!opened_) {
            opened_ = player.tap(button_);
            return opened_ ? Step::Acted : Step::Waiting;
        }
        if (!player.shown(back_)) return Step::Waiting;
        // A screen busy with its requests may keep the button covered for a few frames.
        if (!seen_) player.say("saw " + back_);
        // Set before the tap is known to work, so a back button that needs several tries is still
        // logged once.
        seen_ = true;
        return player.tap(back_) ? Step::Done : Step::Waiting;
    }

private:
    When when_;
    std::string button_;
    std::string back_;
    bool opened_ = false;
    bool seen_ = false;
};

TEST(Autoplay, ToursRunBeforeAndAfterTheMatchesInTheirOrder) {
    TempFolder folder;
    app::AutoplayOptions options = playing(0);
    using When = app::AutoplayTour::When;
    // The list is out of order on purpose: the tour for after the matches stands first and a null
    // entry lies between the two. The null must be skipped, and the settings tour must run first
    // although it is listed last.
    options.tours = {std::make_shared<OpenAndLeaveTour>(When::AfterMatches, "LeaderboardButton",
                                                        "LeaderboardsScreen/Body/HomeButton"),
                     nullptr,
                     std::make_shared<OpenAndLeaveTour>(When::BeforeMatches, "SettingsButton",
                                                        "SettingsScreen/Body/HomeButton")};
    e2e::ClientRun run(folder.path(), options);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kStartFrames * 3)) << run.where();
    std::vector<std::string> tours;
    for (const auto& line : run.player().lines()) {
        if (line.rfind("tour: ", 0) == 0 || line.rfind("saw ", 0) == 0) tours.push_back(line);
    }
    // The whole list is compared, so a tour that ran twice, or overlapped the other, would fail as
    // well as one in the wrong place.
    EXPECT_EQ(tours, (std::vector<std::string>{"tour: SettingsButton", "saw SettingsScreen/Body/HomeButton",
                                               "tour: SettingsButton done", "tour: LeaderboardButton",
                                               "saw LeaderboardsScreen/Body/HomeButton", "tour: LeaderboardButton done"}))
        << run.where();
}

// The frame limit of a run follows the matches asked for: a run of several matches ends well within it,
// and the limit keeps growing with the count instead of standing still or overflowing.
TEST(Autoplay, FrameLimitFollowsTheMatchesAskedFor) {
    constexpr int kMatches = 3;
    TempFolder folder;
    e2e::ClientRun run(folder.path(), playing(kMatches));
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, app::autoplayFrameLimit(kMatches))) << run.where();
    EXPECT_EQ(run.player().matchesPlayed(), kMatches);
    // The allowance for each further match is several times what one took here.
    const int perMatch = run.frames() / kMatches;
    // The average also holds the frames spent on starting and signing in, so it rather overstates
    // a match. The step from one match to two must still exceed four times that.
    EXPECT_GT(app::autoplayFrameLimit(2) - app::autoplayFrameLimit(1), 4 * perMatch);

    struct Case {
        int matches;
        long long atLeast;
    };
    // Zero matches must get at least the same floor as one. The products are formed as long long,
    // so the expected values cannot overflow themselves. For the last case even 100 frames a match
    // would make ten billion, beyond an int's 2,147,483,647, so the limit has to level off between
    // two billion and that maximum.
    const Case cases[] = {
        {0, 108'000}, {1, 108'000}, {38, 38LL * perMatch}, {300, 300LL * 4 * perMatch}, {100'000'000, 2'000'000'000},
    };
    for (const Case& c : cases) {
        const int limit = app::autoplayFrameLimit(c.matches);
        EXPECT_GE(limit, c.atLeast) << c.matches << " matches";
        EXPECT_GT(limit, 0) << c.matches << " matches";
    }
    // At 300 matches the limit must still be growing, so a cap set low enough to be reached there
    // would fail.
    EXPECT_LT(app::autoplayFrameLimit(300), app::autoplayFrameLimit(301));
}
