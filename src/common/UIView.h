#pragma once
// Base of every full-screen panel view: a main body that OnShow shows and hides, an optional
// home/back button that plays "ButtonClick" and runs the common back step, and the canvas above.
//
//   auto& view = panelObject.addComponent<MyPanelView>();   // MyPanelView : public common::UIView
//   view.m_mainPanel = &body;  view.m_homeButton = &homeButton;
//
// Derived views that override awake/onDestroy/onEnable/onDisable call the base. Set the fields
// before the object is enabled (or the home button listener is added at the next enable).

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ioc/SceneView.h"

namespace com::tarnwickgames::common {

class UIView : public ioc::SceneView {
public:
    UIView() = default;
    UIView(const UIView& other);

    // The panel's home/back button; may be unset.
    engine::Ref<engine::Button> m_homeButton;
    // The panel body that OnShow shows and hides.
    engine::Ref<engine::GameObject> m_mainPanel;

    // The canvas of the view's parent object (else the nearest above it), looked up on first read
    // and again once the kept one is gone; nullptr when there is none.
    engine::Canvas* canvas();
    // The home-button action: plays "ButtonClick", then ApplicationHandler::GoBack().
    virtual void onBackButtonClicked();
    // Shows or hides the main body.
    virtual void OnShow(bool show);
    // Set-up hook for derived views; empty here.
    virtual void Initialize() {}

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::Button> listenedButton_;
    engine::ListenerId homeListener_;
};

}  // namespace com::tarnwickgames::common
