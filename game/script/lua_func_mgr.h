#pragma once

#include "engine/script/script_state.h"
#include "game/battle/modes/game_mode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Zarn {

class PlayerControl5;
class FlyControl;

/// The three script functions that game code calls directly: the choice of the entry animation,
/// the flight-parameter formula and the battle-result calculation. Each is read once per main
/// module from the environment's globals and is empty when the script does not define it.
class LuaFuncMgr {
public:
    explicit LuaFuncMgr(engine::ScriptState& env);
    /// Reads the functions again, after a new main module.
    void Refresh(engine::ScriptState& env);

    /// The zero-based entry animation; 0 without a script function.
    std::int32_t GetEnterAnimIdx(GameMode gameMode, std::int32_t totalAnimCnt) const;
    void RefreshFlyParamWithFormula(PlayerControl5& playcontrol, FlyControl& flyControl, float agility) const;
    /// The result as JSON text, nothing without a script function; a failing script is logged
    /// with its input and the failure passed on.
    std::optional<std::string> CalcBattleResult(const std::string& jsonRawData) const;

    bool HasCalcBattleResult() const { return static_cast<bool>(_calcBattleResult); }

private:
    engine::ScriptFunction _getEnterAnimIdx;
    engine::ScriptFunction _refreshFlyParamWithFormula;
    engine::ScriptFunction _calcBattleResult;
};

} // namespace Zarn
