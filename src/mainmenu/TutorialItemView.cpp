/*
 * Connects a tutorial entry's button to the callback given to Initialize, keeping the listener
 * only between enable and disable.
 */
#include "mainmenu/TutorialItemView.h"

#include "common/ResourceProvider.h"
#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::mainmenu {

void TutorialItemView::Initialize(const std::string& item, std::function<void(const std::string&)> onShowClick) {
    itemName_ = item;
    m_onShowClick = std::move(onShowClick);
    if (iconImage) {
        iconImage->setSprite(
            common::ResourceProvider::GetResource("TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/Tutorial/" + item));
    }
}

void TutorialItemView::remapReferences(const engine::ReferenceMap& map) {
    // The copy constructor takes over the template's references, so both must be mapped to the
    // copy's own children.
    ShowButton = map(ShowButton);
    iconImage = map(iconImage);
}

void TutorialItemView::onEnable() {
    // A repeated enable must not add a second listener, or one click would report twice.
    if (!ShowButton || hooked_) return;
    click_ = ShowButton->onClick.addListener([this] {
        // Name and callback are read at click time, so Initialize may also run after enabling.
        if (m_onShowClick) m_onShowClick(itemName_);
    });
    hooked_ = true;
}

void TutorialItemView::onDisable() {
    if (ShowButton && hooked_) ShowButton->onClick.removeListener(click_);
    hooked_ = false;
}

}  // namespace com::tarnwickgames::mainmenu
