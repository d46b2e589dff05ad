#include "AutoplayTour.h"

namespace app {

AutoplayTours standardTours() {
    AutoplayTours tours;
    // One line per feature screen, in the order a player would visit them.
    return tours;
}

}  // namespace app
