#pragma once
// The player statistics screen: header (picture, name, level, rank, streak), the level panel with
// its ten rows and level slider, the challenge and tournament pie charts, and the batting and
// bowling comparison bars, whose player bars fill in steps, one per pause of timeToWait seconds.
// Views are not injected: the mediator hands the view its record.

#include <array>
#include <string>
#include <vector>

#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Vec3.h"
#include "profile/ComparisonBars.h"
#include "profile/ProfileRecords.h"
#include "profile/circleItem.h"

namespace com::tarnwickgames::profile::v2 {

// One bar: the slider drawn as a filled bar, its number, and the drawn fill (hidden for a 0).
struct ComparisonBar {
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> fillArea;
};

// A statistic's two bars: the best value the backend reports and the shown player's own.
struct StatisticBars {
    ComparisonBar highest;
    ComparisonBar player;
};

// A player level as the level panel and slider know it.
struct LevelBase {
    const char* name;
    int base;
};
// The ten levels in order with the level slider's base points (Legend starts at 30000).
const std::array<LevelBase, 10>& levelTable();

class ProfileView : public common::UIView {
public:
    ProfileView() = default;
    // Button hooks and routines point at this view.
    ProfileView(const ProfileView&) = delete;

    engine::Ref<engine::GameObject> ProfileScrollContainer;
    engine::Ref<engine::Text> m_playerNameText, m_playerLevelText, m_honorRankText, m_winningStreakText;
    engine::Ref<engine::Image> m_playerIcon;
    std::vector<engine::Color> m_challengeColors;  // draws, losses, wins
    engine::Ref<circleItem> CircleItemView;
    engine::Ref<engine::Text> m_ChallengedrawsText, m_ChallengelossesText, m_ChallengewinssText;
    engine::Ref<engine::Text> m_tournamentdrawsText, m_tournamentlossesText, m_tournamentwinsText;
    engine::Ref<engine::Button> m_playerlevelBtn, m_playerlevelBtnCloseBtn;
    engine::Ref<engine::GameObject> m_levelPanel;
    std::vector<engine::Ref<engine::Text>> m_playerlevelText, m_playervalueText;  // one per level row
    engine::Ref<engine::Slider> m_playerlevelDataSlider;
    // The bars in Statistic order.
    std::array<StatisticBars, kStatisticCount> m_bars;
    float timeToWait = 0.1f;  // the pause before every fill step

    // The record shown last; the fill steps read it.
    Profile profileinfo;
    // The signed-in player's display name, sent with the screen's analytics events.
    std::string username;

    void OnPlayerlevelClicked();
    void OnPlayerLevelCloseClicked();
    void ShowBtn(bool v);
    void ShowPlyerName(const std::string& displayName) { username = displayName; }
    // Fills the whole screen from `data`.
    void UpdateView(const Profile& data);
    void Showthedata(const PlayerLevels& entry, std::size_t i);
    void ShowSliderValue(const PlayerLevels& entry, int base);

    // The highest numbers drawn again (comparisons switch them off).
    void resetTexts();
    void ComparisonOfBattingGraph();
    void ComparisonOfBowlingGraph();
    // The fill routine of one player bar (the ten routines of the screen are this one per bar).
    engine::Routine FillSlider(Statistic statistic);

    void OnShow(bool show) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void fillGroup(int first, int count);
    void comparison(int first, int count);
    void placeLevelSlider();
    StatisticBars& bars(Statistic s) { return m_bars[static_cast<std::size_t>(s)]; }

    engine::Vec3 sliderRest_{};
    engine::Vec3 scrollRest_{};
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::profile::v2
