/*
 * Builds the share text at once but opens the share sheet from a routine at the end of the frame.
 * The store link lives in one static string that all instances read.
 */
#include "common/ShareSocial.h"

#include <memory>

#include "common/RootServices.h"
#include "device/Device.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {

std::string& ShareSocial::configuredLink() {
    // Created on first use, so the link is ready even when another static initialiser asks for it.
    static std::string link = kDefaultStoreLink;
    return link;
}

const std::string& ShareSocial::storeLink() { return configuredLink(); }

void ShareSocial::setStoreLink(std::string link) { configuredLink() = std::move(link); }

void ShareSocial::awake() {
    GenericSingleton::awake();
    record(*this);
    gameObject().keepAcrossLoads();
}

void ShareSocial::ShareMessage(const std::string& message) {
    // Read again for each share, so a link set after this object was made is used.
    appUrl = storeLink();
    body = message + appUrl;
    startRoutine(shareAtEndOfFrame(subject, body));
}

// Takes its strings by value: the routine outlives the call that started it, and references could
// dangle after the wait.
engine::Routine ShareSocial::shareAtEndOfFrame(std::string shareSubject, std::string text) {
    co_await engine::endOfFrame();
    std::shared_ptr<device::Device> device = rootDevice();
    if (!device) {
        logging::error("cannot share: no device share sheet is bound");
        co_return;
    }
    device->shareSheet.share({.subject = std::move(shareSubject), .title = kShareTitle, .text = std::move(text)});
}

}  // namespace com::tarnwickgames::common
