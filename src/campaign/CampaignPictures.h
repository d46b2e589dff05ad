#pragma once
// The campaign screens' single pictures. Star names come from the backend: only plain names
// (isPlainResourceName) are joined into a path; any other name shows the fallback picture.

#include <optional>
#include <string_view>

#include "engine/Sprite.h"

namespace com::tarnwickgames::campaign::v2 {

class CampaignPictures {
public:
    CampaignPictures() = delete;

    static constexpr std::string_view Folder = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/";
    static constexpr std::string_view StarFolder = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/";
    static constexpr std::string_view StarFallback = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/KKDORMALT";
    static constexpr std::string_view UnlockedCampaignButton =
        "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/Daily_Missions/claim_btn_bg";
    static constexpr std::string_view Coins = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/coins";
    static constexpr std::string_view CrickCoins = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/crickcoins";
    static constexpr std::string_view Completed = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/Completed";
    static constexpr std::string_view PlayAvailable = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/PlayAvailable";
    static constexpr std::string_view Locked = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/Locked";

    // The star's picture, else the fallback picture (none when that is missing too).
    static std::optional<engine::Sprite> star(std::string_view starName);
    // One picture by its path.
    static std::optional<engine::Sprite> load(std::string_view path);
};

}  // namespace com::tarnwickgames::campaign::v2
