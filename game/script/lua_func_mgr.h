#pragma once

#include "engine/base/delegate.h"
#include "engine/script/script_state.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Zarn {

enum class GameMode : std::int32_t;
class PlayerControl5;
class FlyControl;

/// The three script functions that game code calls directly: the choice of the entry animation,
/// the flight-parameter formula and the battle-result calculation. Each is read once per main
/// module from the environment's globals and is empty when the script does not define it.
class LuaFuncMgr {
public:
    // The shapes of the three functions, as the game calls them.
    using Delegate_GetEnterAnimIdx = engine::Delegate<std::int32_t(GameMode, std::int32_t)>;
    using Delegate_RefreshFlyParamWithFormula = engine::Delegate<void(PlayerControl5*, FlyControl*, float)>;
    using Delegate_CalcBattleResult = engine::Delegate<std::string(std::string, std::string)>;

    explicit LuaFuncMgr(engine::ScriptState& env);
    /// Reads the functions again, after a new main module.
    void Refresh(engine::ScriptState& env);

    /// The zero-based entry animation; 0 without a script function.
    std::int32_t GetEnterAnimIdx(GameMode gameMode, std::int32_t totalAnimCnt) const;
    void RefreshFlyParamWithFormula(PlayerControl5& playcontrol, FlyControl& flyControl, float agility) const;
    /// The result as JSON text of a battle status and the reward rules it is paid by (JSON
    /// texts), nothing without a script function; a failing script is logged with the status and
    /// the failure passed on.
    std::optional<std::string> CalcBattleResult(const std::string& jsonRawData, const std::string& rulesJson) const;

    /// Each is empty when the main module does not define the global of its name.
    engine::ScriptFunction luaFunc_GetEnterAnimIdx;
    engine::ScriptFunction luaFunc_RefreshFlyParamWithFormula;
    engine::ScriptFunction luaFunc_CalcBattleResult;
};

} // namespace Zarn
