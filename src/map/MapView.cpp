/*
 * Builds the episode map by copying one template view per episode, giving the copy its episode and
 * position and then activating it. A button click sends the view's stored episode through its
 * click signal. Clicks go nowhere until the view's Initialize has made that signal.
 */
#include "map/MapView.h"

#include "common/Log.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::map {

// A copied view starts with the template's references, so each one is swapped here for its mapped
// counterpart.
void EpisodeView::remapReferences(const engine::ReferenceMap& map) {
    episodeButton = map(episodeButton);
    episodeIcon = map(episodeIcon);
    episodeTitleText = map(episodeTitleText);
}

void EpisodeView::InitializeEpisode(const Episode* episode) {
    if (episode == nullptr) {
        common::Log::Print("Episode is null");
        return;
    }
    episode_ = *episode;
}

void EpisodeView::onEnable() {
    // The click_ test stops a repeated enable from registering a second listener, which would
    // dispatch each click twice.
    if (episodeButton && !click_) {
        click_ = episodeButton->onClick.addListener([this] {
            if (click) click->dispatch(episode_);
        });
    }
}

void EpisodeView::onDisable() {
    if (episodeButton) episodeButton->onClick.removeListener(click_);
    click_ = {};
}

void MapView::InitializeMap(const std::vector<Episode>& episodes) {
    if (!episodeViewTemplate || !episodesCollectionContainer) {
        common::Log::Error("InitializeMap() at Mapview getting null value");
        return;
    }
    for (const Episode& episode : episodes) {
        engine::GameObject& copy =
            engine::GameObject::instantiate(episodeViewTemplate->gameObject(), episodesCollectionContainer.get());
        auto* view = copy.getComponent<EpisodeView>();
        view->InitializeEpisode(&episode);
        if (auto* rect = copy.rectTransform()) {
            rect->setAnchoredPosition({episode.X, episode.Y});
        } else {
            copy.transform().setLocalPosition({episode.X, episode.Y, 0.f});
        }
        // Activation comes last, so a copy of an inactive template already has its episode and
        // position when it is enabled.
        copy.setActive(true);
        episodeViews_.emplace_back(view);
    }
}

}  // namespace com::tarnwickgames::map
