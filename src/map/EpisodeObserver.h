#pragma once
// The episode store. Only InitializeEpisodes works; the look-ups and the update are not built yet
// and say so (logged) instead of answering.

#include <optional>
#include <string>
#include <vector>

#include "map/Episode.h"

namespace com::tarnwickgames::map {

class IEpisodeObserver {
public:
    virtual ~IEpisodeObserver() = default;
    // Appends the episodes to the store.
    virtual void InitializeEpisodes(const std::vector<Episode>& episodes) = 0;
    // Not built yet: each logs "not implemented" and gives nothing (or false).
    virtual std::optional<Episode> GetCurrentEpisode() const = 0;
    virtual std::optional<Episode> GetEpisode(const std::string& name) const = 0;
    virtual std::optional<Episode> GetNextEpisode() const = 0;
    virtual std::optional<Episode> GetPreviousEpisode() const = 0;
    virtual bool UpdateEpisode(const Episode& episode) = 0;
    virtual const std::vector<Episode>& episodes() const = 0;
};

class EpisodeObserver : public IEpisodeObserver {
public:
    void InitializeEpisodes(const std::vector<Episode>& episodes) override;
    std::optional<Episode> GetCurrentEpisode() const override;
    std::optional<Episode> GetEpisode(const std::string& name) const override;
    std::optional<Episode> GetNextEpisode() const override;
    std::optional<Episode> GetPreviousEpisode() const override;
    bool UpdateEpisode(const Episode& episode) override;
    const std::vector<Episode>& episodes() const override { return episodes_; }

private:
    std::vector<Episode> episodes_;
};

}  // namespace com::tarnwickgames::map
