#pragma once

#include "services/relay/plugin/battle_rules.h"

namespace Zarn::Services {

/// Times shorter than a real battle's, for rooms that test the rules; each 0 keeps the mode's.
struct VersusTiming {
    std::int32_t maxGameTimeMs = 0;
    std::int32_t overtimeMs = 0;
    std::int64_t reviveDelayMs = 0;
};

/// The player-against-player battles of one, two and four a side (game modes 1 to 3), and the
/// limited-time score challenge of one a side (63). A camp wins by reaching the kill score of its
/// mode (3, 6 or 12 kills; 5 in the score challenge, which is flown against the clock), or when
/// the other camp has no plane left to fly. When the time runs out the camp ahead wins; level
/// camps go into overtime, where the first kill decides, and a battle still level at its end is a
/// draw.
class VersusRules final : public BattleRules {
public:
    static constexpr std::int32_t kOvertimeMs = 60000;
    static constexpr std::int64_t kReviveDelayMs = 5000;
    static constexpr std::int32_t kKillScore = 100;

    /// True for the game modes these rules referee.
    static bool Covers(std::int32_t gameMode) {
        return (gameMode >= 1 && gameMode <= 3) || gameMode == kTerritory || gameMode == kScoreChallenge ||
               (gameMode >= 101 && gameMode <= 103);
    }
    /// A territory battle is fought four a side, as a 4 v 4 battle is.
    static constexpr std::int32_t kTerritory = 51;
    static constexpr std::int32_t kScoreChallenge = 63;

    using Timing = VersusTiming;

    explicit VersusRules(std::int32_t gameMode, Timing timing = {}) : _gameMode(gameMode), _timing(timing) {}

    /// The camp score that wins: 3, 6 and 12 kills; 5 in the score challenge.
    std::int32_t TargetScore() const;

    std::int32_t MaxGameTimeMs() const override;
    std::int32_t OvertimeMs() const override { return _timing.overtimeMs > 0 ? _timing.overtimeMs : kOvertimeMs; }
    /// As many lives as the winning score, so that a camp can always be beaten by kills.
    std::uint8_t Lives() const override { return static_cast<std::uint8_t>(TargetScore()); }
    std::int64_t ReviveDelayMs() const override {
        return _timing.reviveDelayMs > 0 ? _timing.reviveDelayMs : kReviveDelayMs;
    }
    std::int32_t KillScore() const override { return kKillScore; }
    std::optional<Camp> Decide(const CampStanding& standing, std::int64_t gameTimeMs, bool& overtime) const override;

private:
    std::int32_t _gameMode;
    Timing _timing;
};

} // namespace Zarn::Services
