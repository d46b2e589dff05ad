/*
 * Draws one statistics record on the screen and animates the player's bars. UpdateView stores the
 * record in profileinfo, fills the header, level panel and pie charts, then runs fillGroup for
 * batting and again for bowling. fillGroup gives the group's bars a common scale and starts one
 * FillSlider routine per statistic, which steps towards the value in profileinfo and repeats the
 * comparison after each unfinished step. awake has to run before the first UpdateView, which puts
 * the slider and scroll container back at the positions saved there.
 */
#include "profile/ProfileView.h"

#include <algorithm>

#include "common/AnalyticsFunctions.h"
#include "common/ExtensionMethods.h"
#include "common/ResourceProvide.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace com::tarnwickgames::profile::v2 {
namespace {

// UpdateView adds this sheet and OnShow(false) removes it, so both must use the same name.
constexpr const char* kSheet = "UI_Mainmenu";

// These helpers skip a null reference, so a widget that is not assigned leaves its own part
// undrawn and the rest of the filling goes on.
void setText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void setTextShown(const engine::Ref<engine::Text>& text, bool shown) {
    if (text) text->gameObject().setActive(shown);
}

}  // namespace

// The order is part of the contract: placeLevelSlider uses the row index as the index into the
// record's level list. The names are compared with playerLevel exactly, case included.
const std::array<LevelBase, 10>& levelTable() {
    static const std::array<LevelBase, 10> table{{{"Beginner", 0},
                                                  {"Gully", 3000},
                                                  {"Club", 6000},
                                                  {"City", 9000},
                                                  {"District", 12000},
                                                  {"Velmar", 15000},
                                                  {"Zonal", 18000},
                                                  {"National", 21000},
                                                  {"International", 24000},
                                                  {"Legend", 30000}}};
    return table;
}

void ProfileView::awake() {
    // The resting places the screen returns to at every filling.
    if (m_playerlevelDataSlider) sliderRest_ = m_playerlevelDataSlider->gameObject().transform().localPosition();
    if (ProfileScrollContainer) scrollRest_ = ProfileScrollContainer->transform().localPosition();
    UIView::awake();
}

// Hooks are made at each enabling and cleared in onDisable, so the two must stay paired; the
// handlers capture this view.
void ProfileView::onEnable() {
    UIView::onEnable();
    hooks_.hook(m_playerlevelBtn, [this] { OnPlayerlevelClicked(); });
    hooks_.hook(m_playerlevelBtnCloseBtn, [this] { OnPlayerLevelCloseClicked(); });
    // Sends whatever username holds at this moment, which is empty until ShowPlyerName or another
    // caller sets it.
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_playerstats_scene", "username", username);
}

void ProfileView::onDisable() {
    hooks_.clear();
    UIView::onDisable();
}

void ProfileView::OnShow(bool show) {
    UIView::OnShow(show);
    if (!show) common::ResourceProvide::RemoveSpriteSheet(kSheet);
}

void ProfileView::update() {
    // While the panel is hidden the player bars wait at 0, so each showing fills them from 0.
    if (!m_mainPanel || m_mainPanel->activeInHierarchy()) return;
    // Only the player bars are emptied; the highest bars are not animated and keep the value
    // fillGroup gave them.
    for (Statistic s : {Statistic::Runs, Statistic::Matches, Statistic::BattingAvg, Statistic::HighScore,
                        Statistic::NotOuts, Statistic::StrikeRate, Statistic::Economy, Statistic::BowlingAvg,
                        Statistic::BowlingMatches, Statistic::Wickets}) {
        if (auto& slider = bars(s).player.slider) slider->setValue(0.f);
    }
}

void ProfileView::OnPlayerlevelClicked() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_playerstats_level_info", "username", username);
    // The slider is placed from the stored record before the panel is switched on, so the panel
    // opens with it in position.
    placeLevelSlider();
    setActive(m_levelPanel, true);
    ShowBtn(true);
}

void ProfileView::OnPlayerLevelCloseClicked() {
    setActive(m_levelPanel, false);
    ShowBtn(false);
}

void ProfileView::ShowBtn(bool v) {
    if (m_playerlevelBtnCloseBtn) m_playerlevelBtnCloseBtn->gameObject().setActive(v);
}

void ProfileView::Showthedata(const PlayerLevels& entry, std::size_t i) {
    // The two columns are bounded separately, so a level list longer than either set of text rows
    // is cut off there instead of reading past the end.
    if (i < m_playerlevelText.size()) setText(m_playerlevelText[i], entry.level);
    if (i < m_playervalueText.size()) setText(m_playervalueText[i], std::to_string(entry.value));
}

void ProfileView::ShowSliderValue(const PlayerLevels& entry, int base) {
    if (m_playerlevelDataSlider) m_playerlevelDataSlider->setValue(static_cast<float>(entry.value + base));
}

// Finds the player's level by name and uses its row number for both the base and the record's
// entry. For example, "City" is row 3 with base 9000, so an entry 3 with value 1200 puts the
// slider at 10200. A name not in the table leaves the slider where it is.
void ProfileView::placeLevelSlider() {
    const auto& levels = profileinfo.levels;
    if (!levels || levels->empty()) return;
    const auto& table = levelTable();
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (profileinfo.profileInfo.playerLevel != table[k].name) continue;
        // A list shorter than the table has no entry for this level: the slider stays.
        if (k < levels->size()) ShowSliderValue((*levels)[k], table[k].base);
        return;
    }
}

void ProfileView::UpdateView(const Profile& data) {
    resetTexts();
    // Stored before anything below runs, because placeLevelSlider, fillGroup and the comparisons
    // read profileinfo and not the parameter.
    profileinfo = data;
    if (m_playerlevelDataSlider) {
        auto& t = m_playerlevelDataSlider->gameObject().transform();
        // x and y come from the position saved in awake, z from the view's own present position;
        // the scroll container below is put back the same way, which undoes earlier scrolling.
        t.setLocalPosition({sliderRest_.x, sliderRest_.y, gameObject().transform().localPosition().z});
    }
    setActive(m_levelPanel, false);
    ShowBtn(false);
    if (ProfileScrollContainer) {
        ProfileScrollContainer->transform().setLocalPosition(
            {scrollRest_.x, scrollRest_.y, gameObject().transform().localPosition().z});
    }

    const ProfileInfo& info = data.profileInfo;
    common::ResourceProvide::AddSpriteSheet(kSheet, common::ResourceProvide::defaultPath);
    if (m_playerIcon) {
        // "default" has a sprite of its own; other picture names get the prefix, so "lion" becomes
        // "ProfilePics-lion".
        const std::string sprite =
            info.profilePic == "default" ? std::string("PlayerJoin-SprPlayerProfileIcon") : "ProfilePics-" + info.profilePic;
        common::ExtensionMethods::SetSprite(*m_playerIcon, kSheet, sprite);
    }
    setText(m_playerNameText, info.playerName);
    setText(m_playerLevelText, info.playerLevel);
    setText(m_honorRankText, info.playerHonorRank == 0 ? std::string("NA") : std::to_string(info.playerHonorRank));
    setText(m_winningStreakText, "Streak: " + std::to_string(data.winningStreak));

    if (data.levels) {
        for (std::size_t i = 0; i < data.levels->size(); ++i) Showthedata((*data.levels)[i], i);
    }
    placeLevelSlider();

    // The order draws, losses, wins must match m_challengeColors, since wedges and colours are
    // paired by index. The counts are converted to float before they are added, so large ones
    // cannot overflow an int. With 2 draws, 3 losses and 5 wins the total is 10. The numbers are
    // set before the panel is checked, so they show even without a chart.
    const auto chart = [this](int draws, int losses, int wins, const engine::Ref<engine::Text>& d,
                              const engine::Ref<engine::Text>& l, const engine::Ref<engine::Text>& w, bool challenge) {
        const std::vector<int> values{draws, losses, wins};
        const float total = static_cast<float>(draws) + static_cast<float>(losses) + static_cast<float>(wins);
        setText(d, "D: " + std::to_string(draws));
        setText(l, "L: " + std::to_string(losses));
        setText(w, "W: " + std::to_string(wins));
        if (!CircleItemView) return;
        if (challenge) {
            CircleItemView->initilize(values, m_challengeColors, 0.f, total);
        } else {
            CircleItemView->InstantiateTournamentData(values, m_challengeColors, 0.f, total);
        }
    };
    const auto& c = data.matchStats.challenges;
    chart(c.draws, c.losses, c.wins, m_ChallengedrawsText, m_ChallengelossesText, m_ChallengewinssText, true);
    const auto& t = data.matchStats.tournaments;
    chart(t.draws, t.losses, t.wins, m_tournamentdrawsText, m_tournamentlossesText, m_tournamentwinsText, false);

    // Batting statistics take the indices below kBattingCount and bowling the rest; each group
    // gets its own scale, so large run totals do not shrink the bowling bars.
    fillGroup(0, kBattingCount);
    fillGroup(kBattingCount, kStatisticCount - kBattingCount);
}

void ProfileView::resetTexts() {
    for (Statistic s : {Statistic::BowlingMatches, Statistic::Wickets, Statistic::BowlingAvg, Statistic::Economy,
                        Statistic::Matches, Statistic::Runs, Statistic::BattingAvg, Statistic::HighScore,
                        Statistic::NotOuts, Statistic::StrikeRate}) {
        setTextShown(bars(s).highest.text, true);
    }
}

// The order of the passes matters: ranges first, because FillSlider hands the slider's maximum to
// fillStep, then values, then the numbers read back from the sliders, then the comparison. The
// rounded values serve only to choose the scale; the bars themselves get the unrounded ones.
void ProfileView::fillGroup(int first, int count) {
    std::vector<int> highest;
    std::vector<int> player;
    for (int i = first; i < first + count; ++i) {
        const auto v = statisticValues(profileinfo, static_cast<Statistic>(i));
        highest.push_back(roundHalfEven(v.highest));
        player.push_back(roundHalfEven(v.player));
    }
    const float scale = groupScale(highest, player);
    for (int i = first; i < first + count; ++i) {
        for (auto* bar : {&m_bars[i].highest, &m_bars[i].player}) {
            // The minimum is kept and only the maximum replaced, with the same scale for both bars
            // of every statistic in the group, so their lengths can be compared.
            if (bar->slider) bar->slider->setRange(bar->slider->minValue(), scale);
        }
    }
    for (int i = first; i < first + count; ++i) {
        const auto s = static_cast<Statistic>(i);
        if (auto& slider = m_bars[i].highest.slider) slider->setValue(statisticValues(profileinfo, s).highest);
        // The routine waits before its first step, so the pass below still finds the player's bar
        // at its starting value and writes that number.
        startRoutine(FillSlider(s));
    }
    for (int i = first; i < first + count; ++i) {
        for (auto* bar : {&m_bars[i].highest, &m_bars[i].player}) {
            if (bar->slider) setText(bar->text, numberText(bar->slider->value()));
        }
    }
    comparison(first, count);
    for (int i = first; i < first + count; ++i) {
        const auto v = statisticValues(profileinfo, static_cast<Statistic>(i));
        // A count shows its fill from 1, a rate or average above 0.
        setActive(m_bars[i].highest.fillArea, v.highest > 0.f);
        setActive(m_bars[i].player.fillArea, v.player > 0.f);
    }
}

// The first index alone tells the groups apart: 0 is batting, anything else is bowling.
void ProfileView::comparison(int first, int count) {
    if (first == 0) {
        (void)count;
        ComparisonOfBattingGraph();
    } else {
        ComparisonOfBowlingGraph();
    }
}

// Hides the highest number once the player has reached it: 4500 runs against 4200 hides it, 4000
// leaves it. The values come from the record, not from the half-filled bar. Nothing is switched on
// here; that is left to resetTexts.
void ProfileView::ComparisonOfBattingGraph() {
    for (int i = 0; i < kBattingCount; ++i) {
        const auto v = statisticValues(profileinfo, static_cast<Statistic>(i));
        if (v.player >= v.highest) setTextShown(m_bars[i].highest.text, false);
    }
}

void ProfileView::ComparisonOfBowlingGraph() {
    for (Statistic s : {Statistic::BowlingMatches, Statistic::Wickets}) {
        const auto v = statisticValues(profileinfo, s);
        if (v.player >= v.highest) setTextShown(bars(s).highest.text, false);
    }
    // In bowling a lower average or economy is the better one, so being above the reported value
    // is no achievement and only exact equality counts. An economy of 6.5 against 5.0 leaves both
    // numbers shown.
    for (Statistic s : {Statistic::BowlingAvg, Statistic::Economy}) {
        const auto v = statisticValues(profileinfo, s);
        if (v.player == v.highest) {
            setTextShown(bars(s).highest.text, false);
            setActive(bars(s).highest.fillArea, false);
        }
    }
}

engine::Routine ProfileView::FillSlider(Statistic statistic) {
    for (;;) {
        co_await engine::seconds(timeToWait);
        StatisticBars& b = bars(statistic);
        // Tested after each pause and not once before the loop, so the routine ends at the first
        // step that finds no slider.
        if (!b.player.slider) co_return;
        // The value is read at each step: a record that came meanwhile is filled on to.
        const auto v = statisticValues(profileinfo, statistic);
        const FillStep step = fillStep(b.player.slider->value(), v.player, v.whole, b.player.slider->maxValue());
        b.player.slider->setValue(step.value);
        // The last step writes the number from the step itself and ends the routine; earlier steps
        // read it back from the slider, so it matches the bar as drawn.
        if (step.done) {
            setText(b.player.text, numberText(step.value));
            co_return;
        }
        setText(b.player.text, numberText(b.player.slider->value()));
        if (static_cast<int>(statistic) < kBattingCount) {
            ComparisonOfBattingGraph();
        } else {
            ComparisonOfBowlingGraph();
        }
    }
}

}  // namespace com::tarnwickgames::profile::v2
