#pragma once

#include "engine/base/delegate.h"
#include "engine/scene/routine.h"
#include "engine/script/script_state.h"
#include "game/core/base/component_singleton.h"
#include "game/script/lua_func_mgr.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// Owns the game's one Lua environment: makes it on first use with the game's script loader and
/// the JSON module, runs the main module "core.KQ3GameRuntime" once the bundles are open, calls
/// the script's per-frame hooks, and lets Lua release what the game dropped once a second.
///
/// Chunks that arrive from a server (the state reply's "lua", a realtime "ExecLua" push, the
/// profile's "LuaDebug") run only through `RunSignedChunk`, under the build's script key.
/// Patches a script installs outlive `Unload`: each holds its own Lua state, so dropping the
/// environment leaves them working until a later patch replaces them.
class ScriptEnvManager : public ComponentSingleton<ScriptEnvManager> {
public:
    static constexpr const char* kMainModule = "core.KQ3GameRuntime";
    static constexpr const char* kChunkName = "chunk";

    /// The manager, made on a scene object of its own when the scene has none (scripts reach it
    /// here).
    static ScriptEnvManager& Get();

    /// The environment, made when absent.
    engine::ScriptState& Env();
    bool HasEnv() const { return _env != nullptr; }
    const std::unique_ptr<LuaFuncMgr>& FuncMgr() const { return _funcMgr; }
    /// The script functions that game code calls; none before the main script has loaded.
    static const LuaFuncMgr* Functions() { return Exist() ? Inst()->_funcMgr.get() : nullptr; }

    static std::unique_ptr<engine::ScriptState> CreateLuaEnv();
    /// The bytes of a script by module name: the script bundles, then the built-in resources
    /// (as it stands, then under "script/"); nothing, logged, when none has it.
    static std::optional<std::string> CustomLuaLoader(const std::string& fileName);

    void LoadMainScript();
    /// Drops the functions, the hooks and the environment; the next `Env` makes a new one.
    void Unload();

    /// Runs a chunk from a server when its signature verifies; false, logged, otherwise or when
    /// it fails. `source` names where it came from, for the log.
    bool RunSignedChunk(std::string_view chunk, std::string_view signatureHex, std::string_view source);

    /// For scripts: waits for `to_yield`, then calls `callback`. A number waits that many seconds
    /// of game time, "EndOfFrame" the end of the frame, a function is a resumable sequence stepped
    /// once a frame until it returns false or nothing, and anything else waits one frame.
    void YieldAndCallback(engine::Value to_yield, engine::Delegate<void()> callback);

    void ImportUserProfile(const std::string&) {}

protected:
    void Construct() override;
    void Release() override {}
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;

private:
    engine::Routine YieldAndCallback_Routine(engine::Value to_yield, engine::Delegate<void()> callback);

    std::unique_ptr<engine::ScriptState> _env;
    std::unique_ptr<LuaFuncMgr> _funcMgr;
    double _lastUpdateTime = 0.0;
    engine::ScriptFunction _gameRuntimeUpdate;
    engine::ScriptFunction _gameRuntimeLateUpdate;
    engine::ScriptFunction _gameRuntimeFixedUpdate;
};

} // namespace Zarn
