#pragma once
// One entry of the hub's tutorial list: an icon and a button that reports the entry's name.

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "ioc/SceneView.h"

namespace com::tarnwickgames::mainmenu {

class TutorialItemView : public ioc::SceneView {
public:
    TutorialItemView() = default;
    // A copy (made from the template) points at its own children.
    TutorialItemView(const TutorialItemView& other)
        : ioc::SceneView(other), ShowButton(other.ShowButton), iconImage(other.iconImage) {}

    engine::Ref<engine::Button> ShowButton;
    engine::Ref<engine::Image> iconImage;

    // Sets the icon of `item` and keeps the callback the button calls with the name.
    void Initialize(const std::string& item, std::function<void(const std::string&)> onShowClick);
    const std::string& itemName() const { return itemName_; }

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::string itemName_;
    std::function<void(const std::string&)> m_onShowClick;
    engine::ListenerId click_;
    bool hooked_ = false;
};

}  // namespace com::tarnwickgames::mainmenu
