/*
 * Converts an Episode to and from JSON under the same property names, with both text lists nested
 * in a "Story" object. Reading updates the given episode in place, field by field, so a type error
 * partway leaves the earlier fields already changed.
 */
#include "map/Episode.h"

namespace com::tarnwickgames::map {
namespace {

template <class T>
void readIfSet(const nlohmann::json& j, const char* key, T& into) {
    if (const auto it = j.find(key); it != j.end() && !it->is_null()) into = it->get<T>();
}

}  // namespace

void from_json(const nlohmann::json& j, Episode& e) {
    readIfSet(j, "EpisodeID", e.EpisodeID);
    readIfSet(j, "EpisodeName", e.EpisodeName);
    readIfSet(j, "NextEpisode", e.NextEpisode);
    readIfSet(j, "PreviousEpisodes", e.PreviousEpisodes);
    if (const auto it = j.find("Story"); it != j.end() && it->is_object()) {
        // Starting from the present texts keeps a list whose key is absent or null: a Story with
        // only "intro" replaces the intro and leaves the outro. A Story that is not an object is
        // skipped without an error.
        std::vector<std::string> intro = e.story.GetIntroMessages();
        std::vector<std::string> outro = e.story.GetOutroMessages();
        readIfSet(*it, "intro", intro);
        readIfSet(*it, "outro", outro);
        e.story = Story(std::move(intro), std::move(outro));
    }
    readIfSet(j, "EpisodeIcon", e.EpisodeIcon);
    readIfSet(j, "IsDone", e.IsDone);
    readIfSet(j, "X", e.X);
    readIfSet(j, "Y", e.Y);
}

void to_json(nlohmann::json& j, const Episode& e) {
    j = {{"EpisodeID", e.EpisodeID},
         {"EpisodeName", e.EpisodeName},
         {"NextEpisode", e.NextEpisode},
         {"PreviousEpisodes", e.PreviousEpisodes},
         {"Story", {{"intro", e.story.GetIntroMessages()}, {"outro", e.story.GetOutroMessages()}}},
         {"EpisodeIcon", e.EpisodeIcon},
         {"IsDone", e.IsDone},
         {"X", e.X},
         {"Y", e.Y}};
}

}  // namespace com::tarnwickgames::map
