#pragma once

#include "services/relay/plugin/battle_rules.h"

#include <cstdint>
#include <vector>

namespace Zarn::Services {

/// The level of an officer mission that a battle room flies: its waves of computer planes (the
/// grade of each plane), the officer's own grade in the last wave (0 for none), its time and
/// whether a computer wingman flies with the pilot.
struct OfficerLevel {
    std::int32_t stage = 1;
    std::int32_t timeSeconds = 0;
    std::int32_t bossGrade = 0;
    bool wingman = false;
    std::vector<std::vector<std::int32_t>> waves;

    std::int32_t MaxWave() const { return static_cast<std::int32_t>(waves.size()); }
};

/// How an officer's battle is decided: the pilots on the blue side win once the last wave is
/// shot down, and lose when none of them is left in the air or the level's time runs out. A
/// plane has one life.
class OfficerRules final : public BattleRules {
public:
    /// A level without a time of its own is flown for five minutes.
    static constexpr std::int32_t kDefaultTimeMs = 300000;

    explicit OfficerRules(std::int32_t timeSeconds) : _timeMs(timeSeconds > 0 ? timeSeconds * 1000 : kDefaultTimeMs) {}

    /// The last wave is down.
    void SetCleared() { _cleared = true; }
    bool Cleared() const { return _cleared; }

    std::int32_t MaxGameTimeMs() const override { return _timeMs; }
    std::int32_t OvertimeMs() const override { return 0; }
    std::uint8_t Lives() const override { return 1; }
    std::int64_t ReviveDelayMs() const override { return 0; }
    std::int32_t KillScore() const override { return 100; }
    std::optional<Camp> Decide(const CampStanding& standing, std::int64_t gameTimeMs, bool& overtime) const override;

private:
    std::int32_t _timeMs;
    bool _cleared = false;
};

} // namespace Zarn::Services
