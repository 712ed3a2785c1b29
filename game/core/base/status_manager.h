#pragma once

#include "game/core/base/component_singleton.h"

namespace Zarn {

/// Two flags that the hangar's pages share; the pages that set them own their meaning. It lives
/// in the hangar scene.
class StatusManager : public ComponentSingleton<StatusManager> {
public:
    /// The weapon pages play their weapon-switch animation only while this is set.
    bool CanPlaySwitchWeaponTween = false;
    /// Set while a chest or task reward is being received; the task page's chest refresh waits.
    bool DailyTaskDelayChangeState = false;

protected:
    void Construct() override;
    void Release() override;
};

} // namespace Zarn
