/*
 * Draws the loading screen: progress as a bar and a percentage, and the player's tips in rotation.
 * ShowProTipView picks the tip and stamps the time, and tipDue measures from that stamp to tell
 * the mediator's load routine when to ask for the next. Widgets may be unset; each is checked
 * before use.
 */
#include "asyncloader/AsyncLoaderView.h"

#include <cmath>

#include "common/ResourceProvider.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "log/Log.h"

namespace com::tarnwickgames::asyncloader {

// Rounds down, so 0.45 shows 50 and 0.899 shows 99.
int progressPercent(float progress) {
    // A small epsilon so 0.9 / 0.9 * 100 lands on 100 despite float rounding.
    return static_cast<int>(std::floor(progress / 0.9f * 100.f + 1e-3f));
}

void AsyncLoaderView::ShowProTipView(const std::string& /*proTipType*/, const std::vector<std::string>& tips) {
    // Wraps after the last tip, and also covers a list that has become shorter since the last
    // call.
    if (index >= tips.size()) index = 0;
    // Stamped even when the list is empty, so the warning below comes once per tip interval and
    // not every frame.
    protipStartedTime = runtime().time().realtimeSinceStartup();
    if (tips.empty()) {
        // Nothing to rotate: the screen shows progress only.
        if (proTipTypeText != nullptr) proTipTypeText->setText("");
        logging::warn("loading screen: the player has no pro tips to show");
        return;
    }
    if (proTipTypeText != nullptr) proTipTypeText->setText(tips[index]);
    ++index;
    if (proTipTypeImage != nullptr) {
        // If the sprite is not found, the image keeps what it had.
        if (auto sprite = common::ResourceProvider::GetResource("Sprites/LoadingScreen/batball")) {
            proTipTypeImage->setSprite(*sprite);
        }
    }
}

void AsyncLoaderView::SetView(float value) {
    const int shown = progressPercent(value);
    if (slider != nullptr) slider->setValue(static_cast<float>(shown));
    if (percentageText != nullptr) percentageText->setText(std::to_string(shown) + "%");
}

bool AsyncLoaderView::tipDue() const {
    const double elapsed = runtime().time().realtimeSinceStartup() - protipStartedTime;
    // The remainder stays below 60, so kTipSeconds must be less than 60 for a tip ever to fall
    // due.
    return std::fmod(elapsed, 60.0) >= kTipSeconds;
}

void AsyncLoaderView::setShown(bool shown) {
    if (screen != nullptr) screen->setActive(shown);
}

// Replaces each widget pointer with the one the map gives for it. A new pointer field needs its
// own line here, or it would go on naming the old object.
void AsyncLoaderView::remapReferences(const engine::ReferenceMap& m) {
    ioc::SceneView::remapReferences(m);
    screen = m(screen);
    slider = m(slider);
    percentageText = m(percentageText);
    quickInfoText = m(quickInfoText);
    proTipTypeImage = m(proTipTypeImage);
    proTipTypeText = m(proTipTypeText);
}

}  // namespace com::tarnwickgames::asyncloader
