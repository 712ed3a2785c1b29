#pragma once

#include <optional>
#include <string>

namespace Zarn {

/// The battle's script functions: "CalcBattleResult" turns a battle status into its result and
/// "GetEnterAnimIdx" chooses the entry animation's clip. They live in the packed script
/// "BattleResult", which the game server runs too, so both sides calculate one result.
class BattleScripts {
public:
    static constexpr const char* kScript = "BattleResult";

    /// The result JSON text, or nothing when the script defines no such function.
    static std::optional<std::string> CalcBattleResult(const std::string& battleStatusJson);
    /// A clip index from 0 to `clipCount` - 1; 0 when the script has no choice.
    static int GetEnterAnimIdx(int gameMode, int clipCount);
    /// Forgets the loaded script, so that the next call reads it again.
    static void Reset();
};

} // namespace Zarn
