#pragma once

#include "game/core/base/component_singleton.h"

namespace Zarn {

/// Counts down a protected minor's play time in real time, across scene loads: a reminder when
/// ten minutes or less are left, and at zero the rest notice and the game's end five seconds
/// later. While a battle runs whose result page is not ready, the notices wait; the time runs.
class OnlineTimeCheckerMgr : public ComponentSingleton<OnlineTimeCheckerMgr> {
public:
    static constexpr float RemindTime = 600.0f;

    void UpdateOnlineTime(float seconds) { _timeLeft = seconds; }
    float TimeLeft() const { return _timeLeft; }
    bool Reminded() const { return _reminded; }
    void SelfDestroy();

protected:
    void Construct() override;
    void Release() override {}
    void OnFrame() override;

private:
    /// Whether the notices must wait: the transition scene is loaded, or a battle runs whose
    /// result page is not ready.
    static bool NoticesWait();

    float _timeLeft = 0.0f;
    bool _reminded = false;
};

} // namespace Zarn
