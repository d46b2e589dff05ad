#pragma once
// The older loading screen: a progress bar, a percentage and rotating pro tips. It runs the load and
// unload routines for its mediator, so a new request can abandon a running one.

#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "ioc/SceneView.h"
#include "ioc/Signal.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace com::tarnwickgames::asyncloader {

// The whole percentage shown for an engine load progress (0.9 while waiting for activation = 100).
int progressPercent(float progress);

class AsyncLoaderView : public ioc::SceneView {
public:
    // Seconds a tip stays up while a load runs.
    static constexpr double kTipSeconds = 4.0;

    // Scene values: the visible screen, progress bar (0..100), percentage, info text, tip image and text.
    engine::GameObject* screen = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* percentageText = nullptr;
    engine::Text* quickInfoText = nullptr;
    engine::Image* proTipTypeImage = nullptr;
    engine::Text* proTipTypeText = nullptr;
    // Next tip to show, and when (engine real time) the current one was shown.
    std::size_t index = 0;
    double protipStartedTime = 0.0;

    // Shows the next tip of `tips`, wrapping around; an empty list shows no tip.
    void ShowProTipView(const std::string& proTipType, const std::vector<std::string>& tips);
    // Shows a load progress value.
    void SetView(float value);
    // Whether the current tip has been up long enough to change.
    [[nodiscard]] bool tipDue() const;
    // Shows or hides the loading screen.
    void setShown(bool shown);
    // Points a copy at its own children.
    void remapReferences(const engine::ReferenceMap& m) override;
};

}  // namespace com::tarnwickgames::asyncloader
