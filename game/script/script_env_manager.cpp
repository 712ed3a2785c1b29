/*
 * Owns the Lua state that the game runs its scripts in and drives the script's per-frame
 * functions. The state is made on first use, with a JSON module and a module loader already in
 * place. Loading the main module then fills the handles for the frame, late-frame and fixed-step
 * functions and the function manager; until that happens the frame callbacks find empty handles
 * and skip them. Signed chunks run in the same state, so they see the globals of the main module.
 */
#include "game/script/script_env_manager.h"

#include "engine/assets/resources.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/reflect/function_value.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/data/assets/loader.h"
#include "game/script/script_key.h"

#include <fmt/core.h>

#include <functional>

namespace Zarn {
namespace {

/// A C++ function handed to Lua as a function.
class HostFunction final : public engine::FunctionValue {
public:
    explicit HostFunction(std::function<engine::Value(std::span<const engine::Value>)> body) : _body(std::move(body)) {}
    engine::Value Call(std::span<const engine::Value> args) const override { return _body(args); }

private:
    std::function<engine::Value(std::span<const engine::Value>)> _body;
};

engine::Value Function(std::function<engine::Value(std::span<const engine::Value>)> body) {
    return engine::Value(std::shared_ptr<engine::FunctionValue>(std::make_shared<HostFunction>(std::move(body))));
}

// The engine's JSON reader and writer as the module "rapidjson": decode(text), encode(value).
void RegisterJsonModule(engine::ScriptState& env) {
    // These two globals only carry the functions into the chunk below, which takes them as locals
    // and then clears the names. They must therefore be set before it runs.
    env.SetGlobal("__cw_json_decode", Function([](std::span<const engine::Value> args) {
                      return args.empty() ? engine::Value() : engine::Json::Parse(args[0].ToString());
                  }));
    env.SetGlobal("__cw_json_encode", Function([](std::span<const engine::Value> args) {
                      return engine::Value(engine::Json::Write(args.empty() ? engine::Value() : args[0]));
                  }));
    // The standard require looks in package.preload and keeps what the function returns, so the
    // table is built on the first require and shared afterwards.
    env.Run("local decode, encode = __cw_json_decode, __cw_json_encode\n"
            "__cw_json_decode, __cw_json_encode = nil, nil\n"
            "package.preload.rapidjson = function() return { decode = decode, encode = encode } end",
            "rapidjson");
}

} // namespace

void ScriptEnvManager::Construct() {
    GetGameObject().SetName("ScriptEnvManager");
    // The environment lives for the whole run: the hangar and the battles reach it after the
    // launch scene that made it has gone.
    if (GetTransform().GetParent() == nullptr)
        engine::Object::DontDestroyOnLoad(&GetGameObject());
}

ScriptEnvManager& ScriptEnvManager::Get() {
    return *InstAC();
}

engine::ScriptState& ScriptEnvManager::Env() {
    if (!_env)
        _env = CreateLuaEnv();
    return *_env;
}

std::unique_ptr<engine::ScriptState> ScriptEnvManager::CreateLuaEnv() {
    auto env = std::make_unique<engine::ScriptState>();
    RegisterJsonModule(*env);
    env->AddLoader(&CustomLuaLoader);
    return env;
}

// The order decides which source wins: the Loader first, then a resource under the plain name,
// then one under "script/". For "main" the resources tried are "main" and "script/main". An empty
// resource counts as missing and the search goes on.
std::optional<std::string> ScriptEnvManager::CustomLuaLoader(const std::string& fileName) {
    if (const auto bytes = Loader::LuaLoader(fileName))
        return std::string(bytes->begin(), bytes->end());
    for (const std::string& name : {fileName, "script/" + fileName}) {
        if (auto text = engine::Resources::LoadText(name); text && !text->empty())
            return text;
    }
    engine::Log::Error(fmt::format("{0}文件不存在!", fileName));
    return std::nullopt;
}

void ScriptEnvManager::LoadMainScript() {
    // The launch scene calls this once its bundles are loaded. The main module also brings the
    // battle's script ("BattleResult"), which the game server runs too, so both sides calculate
    // one result.
    engine::ScriptState& env = Env();
    // A failure in the main module skips the lookups after it, so the handles keep what they held
    // before. The separate block below still runs, and the function manager takes whatever globals
    // the state has.
    try {
        env.Run(fmt::format("require('{}')", kMainModule), kChunkName);
        _gameRuntimeUpdate = env.Function("GameRuntime_Update");
        _gameRuntimeLateUpdate = env.Function("GameRuntime_LateUpdate");
        _gameRuntimeFixedUpdate = env.Function("GameRuntime_FixedUpdate");
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Lua 脚本载入报错! 请检查 main ") + error.what());
    }
    try {
        // Refreshing in place keeps the same manager object across a reload.
        if (_funcMgr)
            _funcMgr->Refresh(env);
        else
            _funcMgr = std::make_unique<LuaFuncMgr>(env);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Lua 环境初始化失败!请检查 lua 脚本!") + error.what());
    }
}

// The handles go first so that none outlives the state it came from. The next call of Env() makes
// a new state, which has no main module until LoadMainScript runs again.
void ScriptEnvManager::Unload() {
    _funcMgr.reset();
    _gameRuntimeUpdate = {};
    _gameRuntimeLateUpdate = {};
    _gameRuntimeFixedUpdate = {};
    _env.reset();
}

bool ScriptEnvManager::RunSignedChunk(std::string_view chunk, std::string_view signatureHex, std::string_view source) {
    // The check comes before Env() is touched, so a refused chunk neither runs nor causes a state
    // to be made. `source` only labels the log; the chunk itself runs under kChunkName.
    if (!ScriptKey::Verify(chunk, signatureHex)) {
        engine::Log::Warning(
            fmt::format("{}: a script chunk without a valid signature was not run ({} bytes)", source, chunk.size()));
        return false;
    }
    try {
        Env().Run(chunk, kChunkName);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, source);
        return false;
    }
}

void ScriptEnvManager::YieldAndCallback(engine::Value to_yield, engine::Delegate<void()> callback) {
    StartRoutine(YieldAndCallback_Routine(std::move(to_yield), std::move(callback)));
}

// The parameters are taken by value because a coroutine keeps its own copies across its waits,
// while the caller's may be gone by then.
engine::Routine ScriptEnvManager::YieldAndCallback_Routine(engine::Value to_yield, engine::Delegate<void()> callback) {
    if (to_yield.IsNumber()) {
        co_await engine::WaitForSeconds{to_yield.ToSingle()};
    } else if (to_yield.Is<std::string>() && to_yield.Get<std::string>() == "EndOfFrame") {
        co_await engine::WaitForEndOfFrame{};
    } else if (const auto step = to_yield.AsObject<engine::FunctionValue>()) {
        // The function is stepped once a frame until it is no longer alive or returns nothing or
        // false; other results, 0 included, ask for another frame. Results of true, true and nil
        // make three calls with two waits between them, and a nil on the first call reaches the
        // callback without a wait.
        while (step->IsAlive()) {
            const engine::Value more = step->Call({});
            if (more.IsNone() || (more.Is<bool>() && !more.Get<bool>()))
                break;
            co_await engine::NextFrame{};
        }
    } else {
        // A value that fits none of the kinds above, such as another string, waits a single frame.
        co_await engine::NextFrame{};
    }
    if (callback)
        callback();
}

void ScriptEnvManager::OnFrame() {
    const double now = engine::Time::RealTimeSinceStartup();
    // Collects at most about once a second: after a run at 10.0 the next comes on the first frame
    // past 11.0. A long pause leads to one run, not several, since the time is set to now.
    if (now - _lastUpdateTime > 1.0) {
        _lastUpdateTime = now;
        // Uses `_env` directly, as Env() would create a state merely to collect its garbage.
        if (_env)
            _env->CollectGarbage();
    }
    if (_gameRuntimeUpdate)
        _gameRuntimeUpdate.Call();
}

void ScriptEnvManager::OnLateFrame() {
    // Empty before LoadMainScript and after Unload.
    if (_gameRuntimeLateUpdate)
        _gameRuntimeLateUpdate.Call();
}

void ScriptEnvManager::OnFixedStep() {
    if (_gameRuntimeFixedUpdate)
        _gameRuntimeFixedUpdate.Call();
}

} // namespace Zarn
