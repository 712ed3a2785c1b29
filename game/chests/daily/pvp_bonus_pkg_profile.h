#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/json_rpc_result.h"

#include "engine/scene/task.h"

#include <cstdint>

namespace Zarn {

enum class PvpBonusPkgState : std::int32_t { WaitComplete = 0, WaitReceive = 1, WaitStart = 2 };

/// The PvP supply package's cycle ("PvpBonusPkg": {"start", "itv", "tgt", "cur", "achi", "rcv"}):
/// progress towards a target, collection, then a rest counted from the cycle's start after which
/// it begins again. A text that cannot be read keeps what the profile had.
class PvpBonusPkgProfile : public JsonProfile, public IProfile {
public:
    std::int32_t Current() const { return _current; }
    std::int32_t Target() const { return _target; }
    std::int32_t Interval() const { return _interval; }
    double StartTime() const { return _startTime; }
    /// The package of the cycle that began at `_startTime` has been collected.
    bool IsReceived() const { return _isReceived; }
    /// May begin the next cycle (the count back at 0) once the rest is over.
    PvpBonusPkgState GetCurrentBonusState();
    double ResetInTime() const;

    static engine::Task<JsonRPCResult> RecieveBonus();

protected:
    void Load(const std::optional<std::string>& jsonRecord) override;

private:
    double _startTime = 0.0;
    bool _isAchieved = false;
    bool _isReceived = false;
    std::int32_t _interval = 0;
    std::int32_t _target = 10;
    std::int32_t _current = 0;
};

} // namespace Zarn
