#pragma once
// The shared panel header: a title, a home button and four header variants on its own canvas.
// Every back step enables its canvas; its home button raises onHomeClickEvent and hides it. Its bar
// shows only once a screen has chosen a header, so an enabled canvas alone draws nothing over the
// screen the back step returned to.

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ioc/Signal.h"
#include "mainmenu/v2/CanvasType.h"

namespace com::tarnwickgames::common {

class PanelHeaderHandler : public engine::Behaviour {
public:
    PanelHeaderHandler() = default;
    PanelHeaderHandler(const PanelHeaderHandler&) = delete;

    // The header that woke last and still exists, or nullptr.
    static PanelHeaderHandler* getInstance() { return instance_.get(); }
    // Raised by the home button.
    inline static ioc::Signal<> onHomeClickEvent;

    engine::Ref<engine::Text> m_headerTitleText;
    engine::Ref<engine::Button> m_homeButton;
    engine::Ref<engine::GameObject> m_leaderboardHeader;
    engine::Ref<engine::GameObject> m_achievementHeader;
    engine::Ref<engine::GameObject> m_playerProfileHeader;
    engine::Ref<engine::GameObject> m_mainmenuHeader;
    // The bar holding all of the above; hidden until a header is chosen.
    engine::Ref<engine::GameObject> m_bar;

    // Sets the header text.
    void setTitle(std::string title);
    // Chooses the header variant and title of a screen and shows the header.
    void SetHUD(mainmenu::v2::CanvasType type);
    // Its own canvas (looked up once), or nullptr.
    engine::Canvas* canvas();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void common();
    void show(engine::Ref<engine::GameObject>& header, const char* title);
    void setCanvasEnabled(bool enabled);
    void onHomeClicked();

    inline static engine::Ref<PanelHeaderHandler> instance_;
    engine::Ref<engine::Canvas> m_canvas;
    bool canvasLooked_ = false;
    ioc::ScopedListener backPress_;
    engine::Ref<engine::Button> listenedButton_;
    engine::ListenerId homeListener_;
};

}  // namespace com::tarnwickgames::common
