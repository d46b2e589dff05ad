#pragma once
// The episode map: one episode button per episode at its map position, and the button's view.

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ioc/SceneView.h"
#include "ioc/Signal.h"
#include "map/Episode.h"

namespace com::tarnwickgames::map {

class EpisodeView : public ioc::SceneView {
public:
    EpisodeView() = default;
    // A copy (made from the template) points at its own children and has its own click signal.
    EpisodeView(const EpisodeView& other)
        : ioc::SceneView(other),
          episodeButton(other.episodeButton),
          episodeIcon(other.episodeIcon),
          episodeTitleText(other.episodeTitleText) {}

    engine::Ref<engine::Button> episodeButton;
    engine::Ref<engine::Image> episodeIcon;
    engine::Ref<engine::Text> episodeTitleText;
    // Raised with the episode when the button is clicked; made by Initialize.
    std::unique_ptr<ioc::Signal<Episode>> click;

    void Initialize() { click = std::make_unique<ioc::Signal<Episode>>(); }
    // Keeps the episode (an absent one is logged and the previous one stays).
    void InitializeEpisode(const Episode* episode);
    void InitializeView() {}
    const Episode& episode() const { return episode_; }

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Episode episode_;
    engine::ListenerId click_{};
};

class MapView : public ioc::SceneView {
public:
    MapView() = default;
    MapView(const MapView&) = delete;

    engine::Ref<EpisodeView> episodeViewTemplate;
    engine::Ref<engine::GameObject> episodesCollectionContainer;

    void Initialize() { episodeViews_.clear(); }
    // One episode view per episode, in order, at the episode's position under the container.
    void InitializeMap(const std::vector<Episode>& episodes);
    const std::vector<engine::Ref<EpisodeView>>& episodeViews() const { return episodeViews_; }

private:
    std::vector<engine::Ref<EpisodeView>> episodeViews_;
};

}  // namespace com::tarnwickgames::map
