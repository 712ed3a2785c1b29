#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"

#include <cstdint>
#include <functional>

namespace Zarn {

/// The player's conduct score in online battles, 0 to 100 ("Reputation"). The server lowers it for
/// bad conduct and restores it a step every two hours; below 60 the player may not fight online.
class ReputationProfile : public JsonProfile, public IProfile {
public:
    static constexpr float BattleReputationValue = 60.0f;
    static constexpr std::int32_t TwoHours = 7200;
    static constexpr std::int32_t kMaxReputation = 100;

    std::int32_t ReputationValue() const { return _reputationValue; }
    std::int32_t DeliverTime() const { return _deliverTime; }
    bool CanBattle() const;
    /// Seconds until the score is back at 60; asks the server to apply a restoration that is due.
    std::int32_t RefreshReputationValue();
    /// A local change: clamped to 0 to 100, and the server's next text applies even if unchanged.
    void AddReputationValue(std::int32_t value);
    /// Asks the server to check the score now; runs `callBack` when it answers with success.
    void CheckMyReputationValue2Server(std::function<void()> callBack);

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::int32_t _reputationValue = kMaxReputation;
    std::int32_t _deliverTime = 0;
};

} // namespace Zarn
