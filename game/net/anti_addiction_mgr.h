#pragma once

#include "engine/scene/routine.h"
#include "game/core/base/component_singleton_ac.h"

namespace Zarn {

/// The login scene's hold for minor protection: where it applies and the player has not
/// registered a legal name, the registration page comes up and the login waits for a reply that
/// reports the registration; a registered minor without play time left then waits for ever (the
/// play-time checker shows the rest notice and quits).
class AntiAddictionMgr : public ComponentSingletonAC<AntiAddictionMgr> {
public:
    static constexpr const char* kPageName = "PopPage_RealNameAuthentication";

    engine::Routine Check();

protected:
    void Construct() override {}
    void Release() override {}
};

} // namespace Zarn
