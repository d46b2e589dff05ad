#pragma once
// The live match screen's flow view: the start-wait seconds, the opponent-connection popup and the
// waiting timelines (its GamePlayWatchdog, on the same object). The flow controller configures it.

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "game/v2/GamePlayWatchdog.h"
#include "ioc/SceneView.h"

namespace com::tarnwickgames::game::v2 {

class GamePlayView : public ioc::SceneView {
public:
    engine::Ref<engine::GameObject> m_networkStatusPopup;
    engine::Ref<engine::Text> m_networkStatusText;
    engine::Ref<engine::Text> m_oppoentTimer;  // its text is the disconnect countdown length in seconds
    engine::Ref<engine::Text> m_timerText;     // the start watchdog's seconds
    engine::Ref<GamePlayWatchdog> watchdog;
    std::function<void()> onStarted;  // the screen's first frame
    float time = 10.f;                // a wait length the screen carries; nothing reads it

    // The disconnect countdown length from m_oppoentTimer; `fallback` when it holds no number.
    double disconnectSeconds(double fallback) const;
    // Shows or hides the start-wait seconds (-1 hides them).
    void showStartSeconds(int seconds);
    // Shows (with `text`) or hides the opponent-connection popup.
    void showNetworkStatus(bool shown, const std::string& text);

    void start() override {
        if (onStarted) onStarted();
    }
    void remapReferences(const engine::ReferenceMap& m) override;
};

// Builds the flow view with its widgets and watchdog under `parent` (a canvas of the match scene).
GamePlayView& buildGamePlayView(engine::GameObject& parent);

}  // namespace com::tarnwickgames::game::v2
