#include "customoffers/CustomOffersCommand.h"

namespace com::tarnwickgames::customoffers {

// The offers screen is not built yet: the command ends without a request.
void CustomOffersCommand::execute() {}

}  // namespace com::tarnwickgames::customoffers
