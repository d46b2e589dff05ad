/*
 * Lets one tile of a group be picked: a press clears the frames in the grid, stores the picture
 * name, shows this tile's frame and then calls onPicked. The press listener lives from onEnable to
 * onDisable, and a copied tile needs its references remapped before that.
 */
#include "settings/ProfilePicPackView.h"

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::settings::v2 {

// The grid is left out because copies share it; these three must move to the copy's own children.
void ProfilePicPackView::remapReferences(const engine::ReferenceMap& map) {
    m_profileSelectionImage = map(m_profileSelectionImage);
    m_ImageFrame = map(m_ImageFrame);
    m_selectImageButton = map(m_selectImageButton);
}

void ProfilePicPackView::onEnable() {
    // The click_ test keeps a second enable from adding a second listener.
    if (m_selectImageButton && !click_) click_ = m_selectImageButton->onClick.addListener([this] { OnSelectedImage(); });
}

void ProfilePicPackView::onDisable() {
    if (m_selectImageButton) m_selectImageButton->onClick.removeListener(click_);
    click_ = {};
    if (m_ImageFrame) m_ImageFrame->setActive(false);
}

void ProfilePicPackView::OnSelectedImage() {
    // The grid's first child is not a tile.
    if (engine::GameObject* grid = profileImageContainer.get()) {
        for (std::size_t i = 1; i < grid->childCount(); ++i) {
            engine::GameObject& tile = grid->child(i);
            // Relies on child 0 being the frame. This tile's own frame may go off here too, so it
            // is shown after the loop.
            if (tile.childCount() > 0) tile.child(0).setActive(false);
        }
    }
    engine::Runtime::current().preferences().setString("profileIcon", selectedIconName);
    if (m_ImageFrame) m_ImageFrame->setActive(true);
    if (onPicked) onPicked(selectedIconName);
}

}  // namespace com::tarnwickgames::settings::v2
