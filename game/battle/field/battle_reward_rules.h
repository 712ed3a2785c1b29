#pragma once

#include <string>

namespace Zarn {

/// What the result script pays an offline battle by, taken from the loaded tables: the game shows
/// a result by the same rules the server pays it by, and the HUD's kill gold comes from the same
/// rows. The rules are a JSON object:
/// - "kill": event code (as text) → AI id or unit level (as text) → the table gold of one kill;
///   computer planes and drones read "aiPlaneGold", ground units and balloons the "gold" of their
///   attribute table's row;
/// - "rScale" and "rwd": the battle's level record's reward scale and its reward (resource →
///   amount); both are absent when the mode has no level table or the level no record.
class BattleRewardRules {
public:
    /// The rules for the battle of a status JSON text (its "GameMode" and "MissionID"); a status
    /// that does not parse gets the kill tables alone.
    static std::string ForStatus(const std::string& statusJson);
};

} // namespace Zarn
