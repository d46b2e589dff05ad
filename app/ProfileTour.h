#pragma once
// The autoplay's visit to the statistics screen and the settings panel: it reads the matches played
// and the runs the statistics show, moves the music volume, and, on a run that plays no match, signs
// out at the end (the run then ends on the login panel).

#include <string>
#include <string_view>

#include "AutoplayTour.h"

namespace app {

class ProfileTour : public AutoplayTour {
public:
    std::string_view name() const override { return "statistics and settings"; }
    Step act(Autoplay& player) override;

private:
    enum class Stage { OpenStatistics, ReadStatistics, CloseStatistics, OpenSettings, MoveMusic, ReportMusic, SignOut,
                       Confirm, CloseSettings };
    Stage stage_ = Stage::OpenStatistics;
    int frames_ = 0;         // frames spent in the current stage
    std::string lastShown_;  // the statistics as last read, to see them settle
};

}  // namespace app
