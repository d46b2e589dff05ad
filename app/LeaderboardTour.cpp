/*
 * Loops over the entries of the board dropdown, alternating between Choose, which selects the
 * entry at board_, and Read, which waits for the answer, speaks one line and advances board_. The
 * loop ends in Close once board_ passes the last entry, or earlier if the list never fills. Every
 * stage change resets frames_, so each wait is counted from the start of its own stage.
 */
#include "LeaderboardTour.h"

#include <optional>

#include "Autoplay.h"
#include "engine/Dropdown.h"
#include "engine/GameObject.h"
#include "leaderboard/LeaderboardWidgets.h"

namespace app {
namespace {

constexpr const char* kBody = "LeaderboardsScreen/Body";
constexpr const char* kDropdown = "LeaderboardsScreen/Body/BoardDropdown";
constexpr const char* kBar = "LeaderboardsScreen/Body/PlayerBar";
constexpr int kAnswerFrames = 120;  // a board's answer and its rows take far less
// Limits two waits: the one for the board list, and the one for a board's answer that is still
// pending.
constexpr int kGiveUpFrames = 600;

// A row may fill any of three cells, so the first one with text wins, and "-" stands for a row
// with none.
std::string valueIn(Autoplay& player, const std::string& row) {
    for (const char* cell : {"/Points", "/RunsOrWickets", "/PlayerXp"}) {
        if (const auto v = player.textAt(row + cell); v && !v->empty()) return *v;
    }
    return "-";
}

// The player's own row in the top three of the list, as "rank R, value V".
std::optional<std::string> ownListRow(Autoplay& player) {
    using com::tarnwickgames::leaderboard::v2::LeaderboardItem;
    engine::GameObject* content = player.find("LeaderboardsScreen/Body/Rows/Content");
    if (content == nullptr) return std::nullopt;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        engine::GameObject& cell = content->child(i);
        auto* item = cell.getComponent<LeaderboardItem>();
        // A cell counts as the player's own only if it is active, carries board info and has its
        // rank image switched on. The pointers are tested here because the lines below use them
        // unchecked.
        if (item == nullptr || !cell.activeInHierarchy() || !item->LeaderBoardInfo || !item->m_playerRankImg ||
            !item->m_playerRankImg->gameObject().activeSelf()) {
            continue;
        }
        std::string value = "-";
        // Same order of preference as valueIn, but read from the item's own text members instead
        // of by path.
        for (auto* text : {&item->m_pointsText, &item->m_runsOrWicketsText, &item->m_playerXpText}) {
            if (*text && !(*text)->text().empty()) {
                value = (*text)->text();
                break;
            }
        }
        return "rank " + std::to_string(item->LeaderBoardInfo->rank) + ", value " + value;
    }
    return std::nullopt;
}

}  // namespace

AutoplayTour::Step LeaderboardTour::act(Autoplay& player) {
    ++frames_;
    const auto next = [this](Stage stage) {
        stage_ = stage;
        frames_ = 0;
    };
    // Looked up afresh on every call, so no pointer to the widget is held between calls. It is
    // null when the object or its component is absent.
    engine::GameObject* drop = player.find(kDropdown);
    auto* dropdown = drop != nullptr ? drop->getComponent<engine::Dropdown>() : nullptr;
    switch (stage_) {
        case Stage::Open:
            if (!player.tap("LeaderboardButton")) return Step::Waiting;
            next(Stage::WaitForList);
            return Step::Acted;
        case Stage::WaitForList:
            // A dropdown that exists but has no options counts as not arrived yet, because Choose
            // would take it for a finished loop.
            if (dropdown == nullptr || dropdown->options().empty()) {
                if (frames_ > kGiveUpFrames) {
                    player.giveUp("leaderboards: the board list did not arrive");
                    next(Stage::Close);
                }
                return Step::Waiting;
            }
            next(Stage::Choose);
            return Step::Waiting;
        case Stage::Choose:
            // With three boards, board_ runs through 0, 1 and 2, and at 3 the tour closes the
            // screen.
            if (dropdown == nullptr || board_ >= static_cast<int>(dropdown->options().size())) {
                next(Stage::Close);
                return Step::Waiting;
            }
            dropdown->choose(board_);
            next(Stage::Read);
            return Step::Acted;
        case Stage::Read: {
            // Waits at least 120 calls so that the previous board's rows are not read as this
            // one's, then for as long as answers are pending, up to 600 calls, after which it
            // reads whatever shows.
            if (frames_ < kAnswerFrames || (player.answersPending() && frames_ < kGiveUpFrames)) return Step::Waiting;
            const std::string name = dropdown->options()[static_cast<std::size_t>(board_)].text;
            // The bar is preferred; the list is searched only when the bar is hidden, and a player
            // found in neither is reported as having no entry.
            if (player.shown(kBar)) {
                const std::string bar = kBar;
                player.say("leaderboards: " + name + ": rank " + player.textAt(bar + "/PlayerRank/Rank").value_or("?") +
                           ", value " + valueIn(player, bar));
            } else if (const auto own = ownListRow(player)) {
                player.say("leaderboards: " + name + ": " + *own);
            } else {
                player.say("leaderboards: " + name + ": the player has no entry");
            }
            ++board_;
            next(Stage::Choose);
            return Step::Waiting;
        }
        case Stage::Close:
            // A failed tap leaves the stage as it is, so the press is tried again on the next
            // call.
            if (!player.tap(std::string(kBody) + "/HomeButton")) return Step::Waiting;
            return Step::Done;
    }
    return Step::Waiting;
}

}  // namespace app
