#pragma once

#include "game/battle/modes/camp.h"

#include <cstdint>
#include <optional>

namespace Zarn::Services {

/// The camps' standing that the rules decide on.
struct CampStanding {
    std::int32_t redScore = 0;
    std::int32_t blueScore = 0;
    /// Whether the camp still has a plane in the air or one to be born again.
    bool redFlying = true;
    bool blueFlying = true;
};

/// How a kind of battle is decided: its time, lives, revival and what ends it. The room keeps the
/// clock, the units and the score; the rules only judge them. Versus battles have theirs; the
/// territory, league and activity battles each bring their own.
class BattleRules {
public:
    virtual ~BattleRules() = default;

    virtual std::int32_t MaxGameTimeMs() const = 0;
    virtual std::int32_t OvertimeMs() const = 0;
    virtual std::uint8_t Lives() const = 0;
    virtual std::int64_t ReviveDelayMs() const = 0;
    /// What one kill adds to the killer's own score.
    virtual std::int32_t KillScore() const = 0;

    /// The winner once the battle is decided (`Camp::Null` for a draw); nothing while it goes on.
    /// `overtime` is set once the regular time is over with the camps level.
    virtual std::optional<Camp> Decide(const CampStanding& standing, std::int64_t gameTimeMs, bool& overtime) const = 0;
};

} // namespace Zarn::Services
