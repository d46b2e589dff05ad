#pragma once
// A tour that walks through the stages of `Stage` and gives up cleanly: a stage that waits longer
// than its patience prints why, and the tour closes its panel (the stages before `Close`) or ends (the
// stages from `Close` on), so the next tour finds the hub.
//
//   enum class Stage { Open, Listed, Close, Done };
//   class MyTour : public StagedTour<Stage> { ... return waitOr(player, "the list did not come"); ... };

#include <string>
#include <utility>

#include "Autoplay.h"
#include "AutoplayTour.h"

namespace app {

template <class Stage>
class StagedTour : public AutoplayTour {
protected:
    // `label` starts every line; `body` is the panel the tour opens.
    StagedTour(std::string label, std::string body) : label_(std::move(label)), body_(std::move(body)) {}

    void next(Stage stage) {
        stage_ = stage;
        waited_ = 0;
    }

    Step waitOr(Autoplay& player, const std::string& reason) {
        if (++waited_ < kPatience) return Step::Waiting;
        player.giveUp(label_ + ": " + reason + "; the " + label_ + " tour stops");
        const bool open = stage_ < Stage::Close && player.shown(body_);
        next(open ? Stage::Close : Stage::Done);
        return open ? Step::Waiting : Step::Done;
    }

    const std::string& body() const { return body_; }

    static constexpr int kPatience = 900;  // frames a stage may wait (15 s at 60 fps)
    Stage stage_{};

private:
    std::string label_;
    std::string body_;
    int waited_ = 0;
};

}  // namespace app
