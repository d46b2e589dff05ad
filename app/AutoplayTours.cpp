#include "AutoplayTour.h"
#include "DeckTour.h"

namespace app {

AutoplayTours standardTours() {
    AutoplayTours tours;
    // One line per feature screen, in the order a player would visit them.
    tours.push_back(std::make_shared<DeckTour>());
    return tours;
}

}  // namespace app
