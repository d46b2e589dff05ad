#pragma once
// A story episode of the episode map and its intro and outro texts. Read from JSON by property name;
// a property given as null keeps its value.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace com::tarnwickgames::map {

class Story {
public:
    Story() = default;
    Story(std::vector<std::string> introMessages, std::vector<std::string> outroMessages)
        : intro_(std::move(introMessages)), outro_(std::move(outroMessages)) {}

    const std::vector<std::string>& GetIntroMessages() const { return intro_; }
    const std::vector<std::string>& GetOutroMessages() const { return outro_; }

    bool operator==(const Story&) const = default;

private:
    std::vector<std::string> intro_;
    std::vector<std::string> outro_;
};

struct Episode {
    int EpisodeID = 0;
    std::string EpisodeName;
    std::vector<std::string> NextEpisode;
    std::vector<std::string> PreviousEpisodes;
    Story story;
    std::string EpisodeIcon;
    bool IsDone = false;
    float X = 0.f;
    float Y = 0.f;

    bool operator==(const Episode&) const = default;
};

// Reads the properties of `j` that are present and not null; throws nlohmann's type error for a
// property of the wrong kind (the JSON reader turns that into "no list").
void from_json(const nlohmann::json& j, Episode& episode);
void to_json(nlohmann::json& j, const Episode& episode);

}  // namespace com::tarnwickgames::map
