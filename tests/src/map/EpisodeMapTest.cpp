// The episode map prototype: its context, episode buttons, store and loader, which sends nothing.

#include <gtest/gtest.h>

#include "RootFixture.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ioc/SceneView.h"
#include "map/EpisodeObserver.h"
#include "map/EpisodeService.h"
#include "map/MapBootStrap.h"
#include "map/MapMediators.h"
#include "map/MapSignals.h"
#include "map/MapView.h"

namespace {

using namespace com::tarnwickgames;

// Builds the map module and steps one frame before each test body, so the scene objects and their
// context are there when view() and context() look them up.
class EpisodeMap : public testsupport::RootFixture {
protected:
    EpisodeMap() : RootFixture(true) {
        map::buildMapModule();
        frames(1);
    }
    // Looks the view up by path on each call and dereferences every step, so it works only once
    // buildMapModule() has created the MapBootStrap object.
    map::MapView& view() {
        return *engine::GameObject::find("MapBootStrap")->findChild("MapCanvas/MapView")->getComponent<map::MapView>();
    }
    ioc::Context& context() { return *ioc::contextFor(view().gameObject()); }
};

// Sets only the id, name and position; the icon, story and IsDone keep their defaults.
map::Episode episode(int id, const char* name, float x, float y) {
    map::Episode e;
    e.EpisodeID = id;
    e.EpisodeName = name;
    e.X = x;
    e.Y = y;
    return e;
}

// Buttons follow the order of the list, so index 1 is "Club", anchored at its X and Y (120, -40).
// Its click is counted by the mediator of that same view.
TEST_F(EpisodeMap, TheMapPlacesOneButtonPerEpisodeAndAClickReachesItsMediator) {
    EXPECT_TRUE(context().validate().empty());
    view().InitializeMap({});
    EXPECT_TRUE(view().episodeViews().empty());
    view().InitializeMap({episode(1, "Gully", -100.f, 200.f), episode(2, "Club", 120.f, -40.f)});
    ASSERT_EQ(view().episodeViews().size(), 2u);
    map::EpisodeView& second = *view().episodeViews()[1];
    EXPECT_EQ(second.episode().EpisodeName, "Club");
    EXPECT_EQ(second.gameObject().rectTransform()->anchoredPosition(), (engine::Vec2{120.f, -40.f}));
    EXPECT_TRUE(second.gameObject().activeInHierarchy());
    second.episodeButton->press();
    EXPECT_EQ(static_cast<map::EpisodeMediator*>(second.mediator())->clicks(), 1);
    second.InitializeEpisode(nullptr);  // an absent episode keeps the one shown
    EXPECT_EQ(second.episode().EpisodeName, "Club");
}

// The loader answers a dispatch with one FAILURE through the service's response signal instead of
// asking the backend.
TEST_F(EpisodeMap, LoadingSendsNoRequestAndEndsAsAFailure) {
    auto service = context().injectionBinder().get<map::IEpisodeService>();
    int failures = 0;
    // The returned handle must stay alive until the frames have run, or the failure would go
    // unheard.
    auto heard = service->serviceResponseSignal().scoped([&](const common::ServiceResponse& r) {
        if (r.serviceResponse == common::EnumServiceResponse::FAILURE) ++failures;
    });
    // Counted just before the dispatch, so anything sent during set-up does not matter.
    const auto before = transport->sent().size();
    context().injectionBinder().get<map::LoadEpisodesRequestSignal>()->dispatch();
    frames();
    EXPECT_EQ(transport->sent().size(), before);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(service->SaveEpisodes());
}

TEST_F(EpisodeMap, TheStoreTakesEpisodeTextAndItsLookUpsAreNotBuilt) {
    auto store = context().injectionBinder().get<map::IEpisodeObserver>();
    auto loaded = context().injectionBinder().get<map::LoadEpisodesResponseSignal>();
    // Empty and malformed text are both taken without a throw and leave the store empty.
    loaded->dispatch("");
    loaded->dispatch("not json");
    EXPECT_TRUE(store->episodes().empty());
    loaded->dispatch(R"([{"EpisodeID": 1, "EpisodeName": "Gully", "EpisodeIcon": null, "X": 5, "Y": 6,
                         "Story": {"intro": ["Hi"], "outro": ["Bye"]}, "IsDone": true}])");
    ASSERT_EQ(store->episodes().size(), 1u);
    const map::Episode& e = store->episodes().front();
    EXPECT_EQ(e.EpisodeName, "Gully");
    EXPECT_EQ(e.EpisodeIcon, "");  // null keeps the value
    EXPECT_EQ(e.story.GetIntroMessages(), std::vector<std::string>{"Hi"});
    EXPECT_TRUE(e.IsDone);
    EXPECT_FLOAT_EQ(e.Y, 6.f);
    // "Gully" is in episodes() at this point, yet looking it up by name still yields nothing, and
    // an update of the stored episode is refused.
    EXPECT_FALSE(store->GetEpisode("Gully"));
    EXPECT_FALSE(store->GetCurrentEpisode());
    EXPECT_FALSE(store->UpdateEpisode(e));
}

}  // namespace
