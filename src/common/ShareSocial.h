#pragma once
// Hands a text, followed by the game's store link, to the platform share sheet with a fixed
// subject and title. Callers use ShareSocial::agent() (the first instance that woke, kept
// across scene loads; made on demand).
//
//   ShareSocial::agent().ShareMessage("Join my tournament! ");

#include <string>

#include "common/GenericSingleton.h"

namespace com::tarnwickgames::common {

class ShareSocial : public GenericSingleton<ShareSocial> {
public:
    // The store link used when none was configured.
    static constexpr const char* kDefaultStoreLink = "https://store.example.com/apps/stumpwell";
    // The share sheet's title.
    static constexpr const char* kShareTitle = "Stumpwell";

    ShareSocial() = default;
    ShareSocial(const ShareSocial&) = delete;

    std::string subject = "Come & Play this Awesome Game with Me!";
    std::string appUrl = storeLink();
    // The text of the last share.
    std::string body = "Can you Beat Me in Stumpwell ?";

    // The configured store link (a setting; kDefaultStoreLink unless set).
    static const std::string& storeLink();
    static void setStoreLink(std::string link);

    // Shares `message` immediately followed by the store link (callers end their text with the
    // separator they want), at the end of the current frame.
    void ShareMessage(const std::string& message);

protected:
    void awake() override;

private:
    engine::Routine shareAtEndOfFrame(std::string subject, std::string text);
    static std::string& configuredLink();
};

}  // namespace com::tarnwickgames::common
