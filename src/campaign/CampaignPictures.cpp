/*
 * Turns a backend star name into a sprite, falling back to one fixed picture when the name is
 * refused or finds nothing.
 */
#include "campaign/CampaignPictures.h"

#include <string>

#include "common/ResourceName.h"
#include "common/ResourceProvider.h"
#include "log/Log.h"

namespace com::tarnwickgames::campaign::v2 {

std::optional<engine::Sprite> CampaignPictures::star(std::string_view starName) {
    if (common::isPlainResourceName(starName)) {
        if (auto sprite = common::ResourceProvider::GetResource(std::string(StarFolder) + std::string(starName))) {
            return sprite;
        }
    } else {
        logging::warn("campaign: star name '" + std::string(starName) + "' is no plain name; showing the fallback");
    }
    // Reached silently for a plain name without a picture, and after the warning for a refused
    // name.
    return common::ResourceProvider::GetResource(StarFallback);
}

std::optional<engine::Sprite> CampaignPictures::load(std::string_view path) {
    return common::ResourceProvider::GetResource(path);
}

}  // namespace com::tarnwickgames::campaign::v2
