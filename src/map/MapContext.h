#pragma once
// The episode map's context: its two load commands, the map, episode and story-dialog mediators,
// the episode store and the episode service.

#include "common/BaseContext.h"

namespace com::tarnwickgames::map {

class MapContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::map
