#pragma once
// One tile of the profile form's picture picker: a picture, its selection frame (the tile's first
// child) and a button that picks it.

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "ioc/SceneView.h"

namespace com::tarnwickgames::settings::v2 {

class ProfilePicPackView : public ioc::SceneView {
public:
    ProfilePicPackView() = default;
    // A copy (made from the template) points at its own children and the same grid.
    ProfilePicPackView(const ProfilePicPackView& other)
        : ioc::SceneView(other),
          m_profileSelectionImage(other.m_profileSelectionImage),
          m_ImageFrame(other.m_ImageFrame),
          m_selectImageButton(other.m_selectImageButton),
          profileImageContainer(other.profileImageContainer) {}

    engine::Ref<engine::Image> m_profileSelectionImage;
    engine::Ref<engine::GameObject> m_ImageFrame;
    engine::Ref<engine::Button> m_selectImageButton;
    engine::Ref<engine::GameObject> profileImageContainer;

    std::string selectedIconName;  // the picture name this tile stands for
    // Told the picture name when the tile is picked.
    std::function<void(const std::string&)> onPicked;

    void Initialize(const std::string& iconName) { selectedIconName = iconName; }
    // Marks this tile alone, stores its name under "profileIcon" and tells onPicked.
    void OnSelectedImage();

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::ListenerId click_{};
};

}  // namespace com::tarnwickgames::settings::v2
