/*
 * Looks up script globals by name and keeps them as handles, so that later calls need no new
 * lookup. Because the handles are kept, Refresh must run again after a new main module, or calls
 * go on reaching the earlier functions. The calls here test their handle first and give a fallback
 * when it is empty.
 */
#include "game/script/lua_func_mgr.h"

#include "engine/base/log.h"
#include "engine/reflect/convert.h"

#include <vector>

namespace Zarn {

LuaFuncMgr::LuaFuncMgr(engine::ScriptState& env) {
    Refresh(env);
}

void LuaFuncMgr::Refresh(engine::ScriptState& env) {
    luaFunc_GetEnterAnimIdx = env.Function("GetEnterAnimIdx");
    luaFunc_RefreshFlyParamWithFormula = env.Function("RefreshFlyParamWithFormula");
    luaFunc_CalcBattleResult = env.Function("CalcBattleResult");
}

std::int32_t LuaFuncMgr::GetEnterAnimIdx(GameMode gameMode, std::int32_t totalAnimCnt) const {
    if (!luaFunc_GetEnterAnimIdx)
        return 0;
    const std::vector<engine::Value> args{engine::Value(static_cast<std::int32_t>(gameMode)),
                                          engine::Value(totalAnimCnt)};
    return luaFunc_GetEnterAnimIdx.Call(args).ToInt32();
}

std::optional<std::string> LuaFuncMgr::CalcBattleResult(const std::string& jsonRawData,
                                                        const std::string& rulesJson) const {
    if (!luaFunc_CalcBattleResult)
        return std::nullopt;
    try {
        const std::vector<engine::Value> args{engine::Value(jsonRawData), engine::Value(rulesJson)};
        return luaFunc_CalcBattleResult.Call(args).ToString();
    } catch (...) {
        // Catches failures of whatever type; the bare throw passes the same exception on
        // unchanged.
        engine::Log::Error("战斗结算错误,结算参数:" + jsonRawData);
        throw;
    }
}

} // namespace Zarn
