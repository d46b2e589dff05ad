#pragma once
// The settings module's context: the panel, the profile and password forms, their commands and
// their backend service, all local to the module.

#include "common/BaseContext.h"

namespace com::tarnwickgames::settings::v2 {

class SettingsContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::settings::v2
