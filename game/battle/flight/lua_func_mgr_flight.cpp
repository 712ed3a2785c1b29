/*
 * Hands a plane's controls and agility to the script function that works out its flight
 * parameters.
 */
#include "game/script/lua_func_mgr.h"

#include "engine/reflect/convert.h"
#include "game/battle/flight/fly_control.h"
#include "game/battle/flight/player_control5.h"

#include <vector>

// The script's formula of a plane's flight parameters.
namespace Zarn {

void LuaFuncMgr::RefreshFlyParamWithFormula(PlayerControl5& playcontrol, FlyControl& flyControl, float agility) const {
    if (!luaFunc_RefreshFlyParamWithFormula)
        return;
    // The script gets its arguments by position: player control, fly control, agility. Nothing is
    // read back from the call.
    const std::vector<engine::Value> args{engine::Value(engine::BorrowObject(&playcontrol)),
                                          engine::Value(engine::BorrowObject(&flyControl)), engine::Value(agility)};
    luaFunc_RefreshFlyParamWithFormula.Call(args);
}

} // namespace Zarn
