/*
 * Assembles the episode map in code: a root with the bootstrap, a canvas below it, and a map view
 * wired to an episode template and a container. The bootstrap creates the MapContext when it
 * wakes.
 */
#include "map/MapBootStrap.h"

#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "ioc/Context.h"
#include "map/MapContext.h"
#include "map/MapView.h"

namespace com::tarnwickgames::map {

namespace ui = common::shellui;

void MapBootStrap::awake() { setContext(ioc::makeContext<MapContext>(this)); }

engine::GameObject& buildMapModule(engine::GameObject* parent) {
    // Lives until the function returns, so waking waits until the references assigned below are in
    // place.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());
    engine::GameObject& root = engine::GameObject::create("MapBootStrap", parent);
    root.addComponent<MapBootStrap>();
    engine::GameObject& canvas = ui::canvasRoot("MapCanvas", &root, 10);
    engine::GameObject& mapObject = ui::panel(canvas, "MapView", {0.f, 0.f}, {1.f, 1.f}, ui::kBackdrop);
    auto& map = mapObject.addComponent<MapView>();
    engine::GameObject& container = ui::panel(mapObject, "Episodes", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f, 0.f, 0.f});
    engine::Button& button = ui::button(mapObject, "EpisodeTemplate", "Episode", {0.f, 0.f}, {160.f, 90.f});
    auto& episode = button.gameObject().addComponent<EpisodeView>();
    episode.episodeButton = &button;
    // Relies on the built button having a child named "Text"; the result is dereferenced
    // unchecked, so renaming that child breaks this line.
    episode.episodeTitleText = button.gameObject().findChild("Text")->getComponent<engine::Text>();
    episode.episodeIcon = button.gameObject().getComponent<engine::Image>();
    // The template serves only as a source for episode buttons, so it is kept inactive and sits
    // beside the container, not in it.
    button.gameObject().setActive(false);
    map.episodeViewTemplate = &episode;
    map.episodesCollectionContainer = &container;
    return root;
}

}  // namespace com::tarnwickgames::map
