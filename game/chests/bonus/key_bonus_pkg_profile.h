#pragma once

#include "engine/scene/task.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Zarn {

/// The star chest of the campaign map ("KeyBonusPkg"): won battles earn stars, and each stage of
/// the chest pays once the stars reach its target. A chest runs for a set time from its start;
/// once every stage is collected and the time is out, the server starts the next one.
///
/// The text is {"start": seconds, "cur": stars, "rcv": mask}; bit i + 1 of the mask marks stage
/// i collected. The stages and the duration are the misc table's "KeyBonusPkgTargetAndRwd"
/// ("target:amount/target:amount/...") and "KeyBonusPkgDuration", read at the first load after
/// each login.
class KeyBonusPkgProfile : public JsonProfile, public IProfile {
public:
    enum StageState : std::int32_t { NotReached = 0, Collectable = 1, Collected = 2 };

    std::int32_t Current() const { return _current; }
    std::int32_t RcvMask() const { return _rcvMask; }
    std::int32_t CacheStarNum() const { return _cacheStarNum; }
    std::int32_t Duration() const {
        ReadStages();
        return duration;
    }
    double StartTime() const { return _startTime; }

    /// Each stage: its star target, then the amount it pays.
    const std::vector<std::vector<std::int32_t>>& GetBonusInfo() const {
        ReadStages();
        return bonusTargetAndRwd;
    }
    std::int32_t GetBonusState(std::int32_t curStage) const;
    bool HasRewardCanReceive() const;
    bool IsRecievedAllRwd() const;
    /// Seconds until the chest runs out on the server's clock; negative once it has.
    double ResetInTime() const;
    /// The stars as the map last showed them become the current ones; true when they changed to
    /// a number above 0, which the map greets with its star animation.
    bool RefreshCacheStar();

    /// Parses "target:amount/target:amount/..." into stages.
    static std::vector<std::vector<std::int32_t>> ParseStages(std::string_view text);

    /// Collects a stage (counted from 0); the reply brings the new record and pays it.
    static engine::Task<JsonRPCResult> RecieveBonus(std::int32_t curStage);
    /// Asks for the next chest once this one has run out; nobody waits for the reply.
    static void RefreshRecord();

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    /// The misc table's stages and duration, read once per profile object: at its first load, or
    /// at the first question when the server has sent no record yet.
    void ReadStages() const;

    double _startTime = 0.0;
    mutable bool _stagesRead = false;
    mutable std::int32_t duration = 0;
    mutable std::vector<std::vector<std::int32_t>> bonusTargetAndRwd;
    std::int32_t _current = 0;
    std::int32_t _rcvMask = 0;
    std::int32_t _cacheStarNum = 0;
};

} // namespace Zarn
