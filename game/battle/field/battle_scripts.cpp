#include "game/battle/field/battle_scripts.h"

#include "engine/base/log.h"
#include "engine/base/value.h"
#include "engine/script/script_state.h"
#include "game/startup/loader.h"

#include <algorithm>
#include <memory>

namespace Zarn {

namespace {

std::unique_ptr<engine::ScriptState>& State() {
    static std::unique_ptr<engine::ScriptState> state;
    return state;
}

/// The state with the battle script run in it; none when the script is not packed.
engine::ScriptState* Loaded() {
    // PENDING(script): run in the game's Lua environment (LuaFuncMgr) once it lands, so that
    // signed script patches reach these functions too.
    std::unique_ptr<engine::ScriptState>& state = State();
    if (!state) {
        const auto bytes = Loader::LuaLoader(BattleScripts::kScript);
        if (!bytes)
            return nullptr;
        auto made = std::make_unique<engine::ScriptState>();
        made->Run(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                  BattleScripts::kScript);
        state = std::move(made);
    }
    return state.get();
}

} // namespace

std::optional<std::string> BattleScripts::CalcBattleResult(const std::string& battleStatusJson) {
    engine::ScriptState* state = Loaded();
    if (state == nullptr || !state->Function("CalcBattleResult"))
        return std::nullopt;
    const engine::Value args[] = {engine::Value(battleStatusJson)};
    const engine::Value result = state->Call("CalcBattleResult", args);
    if (const auto text = result.TryGet<std::string>())
        return *text;
    return std::nullopt;
}

int BattleScripts::GetEnterAnimIdx(int gameMode, int clipCount) {
    if (clipCount <= 0)
        return 0;
    engine::ScriptState* state = Loaded();
    if (state == nullptr || !state->Function("GetEnterAnimIdx"))
        return 0;
    const engine::Value args[] = {engine::Value(gameMode), engine::Value(clipCount)};
    const auto index = state->Call("GetEnterAnimIdx", args).TryToInt32();
    return std::clamp(index.value_or(0), 0, clipCount - 1);
}

void BattleScripts::Reset() {
    State().reset();
}

} // namespace Zarn
