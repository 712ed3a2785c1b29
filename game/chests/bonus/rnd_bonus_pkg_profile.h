#pragma once

#include "engine/scene/task.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <map>
#include <string>

namespace Zarn {

class RndBonusPkgCfgData;

/// The random bonus packages on the campaign map ("RndBonusPkg"): which package lies at which map
/// position, when the last one was dropped and how many were dropped today. The server drops
/// them after offline battles and decides when; every offline battle result carries whether one
/// is due by this profile's reckoning.
///
/// The text is {"last": seconds, "times": count, "bonus": {position id: package id}}.
class RndBonusPkgProfile : public JsonProfile, public IProfile {
public:
    const std::map<std::string, std::int32_t>& BonusDic() const { return _bonusDic; }
    double LastRefreshTime() const { return _lastRefreshTime; }
    double RefreshTimesThisDay() const { return _refreshTimesThisDay; }

    /// A new package is due on the server's clock by the "rndBonusPkg" table.
    bool IsNeedTryToGenerate() const;
    /// The same test at a given time: the interval has passed since the last drop, today's drops
    /// are below the table's daily limit, and fewer packages lie on the map than it allows.
    bool IsDueAt(double now, const RndBonusPkgCfgData& table) const;

    /// Collects the package at the position; the reply takes it off the map and pays it.
    static engine::Task<JsonRPCResult> RecieveBonus(const std::string& posId);

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    double _lastRefreshTime = 0.0;
    double _refreshTimesThisDay = 0.0;
    std::map<std::string, std::int32_t> _bonusDic;
};

} // namespace Zarn
