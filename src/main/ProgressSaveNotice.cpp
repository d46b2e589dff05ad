/*
 * Follows the client's saving state: a loss raises the banner, a recovery is just logged.
 */
#include "main/ProgressSaveNotice.h"

#include "backend/Client.h"
#include "log/Log.h"
#include "notification/SendFailureMessageSignal.h"

namespace com::tarnwickgames::main {

ProgressSaveNotice::ProgressSaveNotice(backend::Client& client,
                                       std::shared_ptr<notification::SendFailureMessageSignal> banner)
    : banner_(std::move(banner)) {
    // The callback captures this, so the object must not move while joined. banner_ is set
    // earlier, so even a call during join finds it.
    membership_ = client.progressSaving().join([this](bool saving) {
        if (saving) {
            logging::info("progress is saved again");
            return;
        }
        logging::warn("progress cannot be saved; the player is told");
        banner_->dispatch(message);
    });
}

}  // namespace com::tarnwickgames::main
