/*
 * Drives the profile screen and then the settings screen from the hub, one stage per call,
 * speaking what each shows. The statistics are read only after their texts have stopped changing,
 * with frames_ measuring both that calm and the time allowed for an answer. The music slider is
 * then moved and its effect read back. The run's match count decides the ending: with none to play
 * the tour signs out, otherwise it closes the settings and returns to the hub.
 */
#include "ProfileTour.h"

#include <optional>

#include "Autoplay.h"
#include "common/AudioManager.h"
#include "engine/AudioSource.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"

namespace app {
namespace {

constexpr const char* kStatistics = "ProfileScreen/Body";
constexpr const char* kMatches = "ProfileScreen/Body/Content/BattingStats/Matches/PlayerMatchesText";
constexpr const char* kRuns = "ProfileScreen/Body/Content/BattingStats/Runs/PlayerRunsText";
constexpr const char* kSettings = "SettingsScreen/Body";
constexpr int kSettleFrames = 45;    // the bars fill a step per pause; unchanged this long, they are full
constexpr int kAnswerFrames = 600;   // the statistics answer and the panels take far less
constexpr float kMusicAt = 0.25f;    // where the music slider is set

// The volume the settings stored, and the one the menu music plays at.
std::string musicLine(Autoplay& player) {
    // std::to_string writes six decimals, so keeping four characters turns 0.250000 into "0.25".
    // This cuts rather than rounds: 0.259 also gives "0.25".
    const auto twoDecimals = [](float v) { return std::to_string(v).substr(0, 4); };
    std::string line = "settings: music volume " + twoDecimals(player.runtime().preferences().getFloat("Music_volume"));
    // The playing volume is added only when the audio manager, the track and its source all exist;
    // otherwise the line ends after the stored value.
    if (auto* audio = com::tarnwickgames::common::AudioManager::instance()) {
        const auto* music = audio->find("Mainmenu");
        if (music != nullptr && music->audioSource) line += ", menu music at " + twoDecimals(music->audioSource->volume());
    }
    return line;
}

}  // namespace

AutoplayTour::Step ProfileTour::act(Autoplay& player) {
    ++frames_;
    // Clearing frames_ with every change of stage keeps one stage's waiting from counting against
    // the next one's limit.
    const auto next = [this](Stage stage) {
        stage_ = stage;
        frames_ = 0;
    };
    switch (stage_) {
        case Stage::OpenStatistics:
            if (!player.tap("ProfileButton")) return Step::Waiting;
            next(Stage::ReadStatistics);
            return Step::Acted;
        case Stage::ReadStatistics: {
            const auto matches = player.textAt(kMatches);
            const auto runs = player.textAt(kRuns);
            // The screen and both texts must be present before they are dereferenced below. Past
            // the limit the tour goes straight to the settings, without the closing tap.
            if (!player.shown(kStatistics) || !matches || !runs) {
                if (frames_ > kAnswerFrames) {
                    player.giveUp("statistics: the screen did not show");
                    next(Stage::OpenSettings);
                }
                return Step::Waiting;
            }
            const std::string shown = *matches + "/" + *runs;
            // Any change in either number restarts the count. If the texts go from "11/300" to
            // "12/340", the calm is counted again from "12/340", and the figures are spoken only
            // after at least 45 further calls without a change.
            if (shown != lastShown_) {
                lastShown_ = shown;
                frames_ = 0;
                return Step::Waiting;
            }
            // The bars show the placeholder values until the statistics' answer is in.
            if (frames_ < kSettleFrames || (player.answersPending() && frames_ < kAnswerFrames)) return Step::Waiting;
            player.say("statistics: matches played " + *matches + ", runs " + *runs);
            next(Stage::CloseStatistics);
            return Step::Waiting;
        }
        case Stage::CloseStatistics:
            if (!player.tap(std::string(kStatistics) + "/HomeButton")) return Step::Waiting;
            next(Stage::OpenSettings);
            return Step::Acted;
        case Stage::OpenSettings:
            if (!player.tap("SettingsButton")) return Step::Waiting;
            next(Stage::MoveMusic);
            return Step::Acted;
        case Stage::MoveMusic:
            if (!player.slide(std::string(kSettings) + "/MusicSlider", kMusicAt)) return Step::Waiting;
            next(Stage::ReportMusic);
            return Step::Acted;
        case Stage::ReportMusic:
            // Reads back the stored preference and the source's volume instead of repeating
            // kMusicAt, so the line shows what the slide really did.
            player.say(musicLine(player));
            // Signing out ends the session, so it is chosen only when no matches are to be played;
            // any other count keeps the player signed in.
            next(player.options().matches == 0 ? Stage::SignOut : Stage::CloseSettings);
            return Step::Waiting;
        case Stage::SignOut: {
            const auto caption = player.textAt(std::string(kSettings) + "/LogoutButton/Text");
            // Only a caption that is present and differs from "Sign Out" marks a guest. A caption
            // that cannot be read falls through to the tap, which simply waits if it fails.
            if (caption && *caption != "Sign Out") {
                player.say("settings: a guest has no sign-out; the run stays on the hub");
                next(Stage::CloseSettings);
                return Step::Waiting;
            }
            if (!player.tap(std::string(kSettings) + "/LogoutButton")) return Step::Waiting;
            next(Stage::Confirm);
            return Step::Acted;
        }
        // The sign-out takes effect through the confirmation popup, so it is announced only after
        // Yes has been pressed. The tour ends here without CloseSettings.
        case Stage::Confirm:
            if (!player.tap(std::string(kSettings) + "/LogoutConfirmation/Popup/YesButton")) return Step::Waiting;
            player.say("settings: signed out");
            return Step::Done;
        case Stage::CloseSettings:
            if (!player.tap(std::string(kSettings) + "/HomeButton")) return Step::Waiting;
            return Step::Done;
    }
    return Step::Waiting;
}

}  // namespace app
