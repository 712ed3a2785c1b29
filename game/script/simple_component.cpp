/*
 * Ties a scene object's life to a Lua object that lives in a table of the shared environment and
 * is known here by a number. Init runs the text and makes the object, then DoObjectCreated looks
 * its methods up once and keeps them as functions. From then on each engine callback just forwards
 * to its kept function, and an empty one is skipped. Init must come before DoObjectCreated, which
 * looks up no methods while the number is 0. Destruction forwards its last call first, then lets
 * go of the functions and the table entry.
 */
#include "game/script/simple_component.h"

#include "engine/base/value_list.h"
#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "game/script/script_env_manager.h"

namespace Zarn {
namespace {

// Lua objects stay in a table of the environment, named by a number the component keeps.
constexpr const char* kHelper = R"(
if __cw_simple_objects == nil then
  __cw_simple_objects, __cw_simple_last = {}, 0
  function __cw_simple_new(className, gameObject)
    local class = _G[className]
    if type(class) ~= "table" or type(class.new) ~= "function" then
      error("no Lua class named " .. tostring(className))
    end
    __cw_simple_last = __cw_simple_last + 1
    __cw_simple_objects[__cw_simple_last] = class.new(class, gameObject)
    return __cw_simple_last
  end
  function __cw_simple_bind(id, name)
    local object = __cw_simple_objects[id]
    local method = object and object[name]
    if type(method) ~= "function" then return false end
    __cw_simple_bound = function(...) return method(object, ...) end
    return true
  end
  function __cw_simple_set(id, field, value)
    local object = __cw_simple_objects[id]
    if object then object[field] = value end
  end
  function __cw_simple_release(id) __cw_simple_objects[id] = nil end
end
)";

// The helper text runs on every call, yet its nil check makes it do nothing where the table
// already exists. An environment made anew after an Unload thus gets the helpers on first use.
engine::ScriptState& HelperEnv() {
    engine::ScriptState& env = ScriptEnvManager::InstAC()->Env();
    env.Run(kHelper, "simple component");
    return env;
}

} // namespace

void SimpleComponent::Init(const std::string& script, const std::string& className, bool) {
    luaScript = script;
    ClassName = className;
    engine::ScriptState& env = HelperEnv();
    env.Run(luaScript, ScriptEnvManager::kChunkName);
    // The text above runs on every Init, but a second Init makes no second object: the first one
    // stays bound.
    if (_classBound || ClassName.empty())
        return;
    const engine::Value id =
        env.Call("__cw_simple_new", std::vector<engine::Value>{engine::Value(ClassName),
                                                               engine::Value(engine::BorrowObject(&GetGameObject()))});
    // Numbers start at 1, since the helper counts up before it stores, which leaves 0 free to mean
    // that no object is made.
    _luaObject = id.ToInt64();
    _classBound = true;
    auto list = std::make_shared<engine::ValueList>();
    for (const engine::Value& item : listObject)
        list->Add(item);
    // The list is set after the class's "new" has returned, so the Lua constructor does not find
    // it yet, while OnObjectCreated does.
    env.Call("__cw_simple_set",
             std::vector<engine::Value>{engine::Value(_luaObject), engine::Value("listObject"), engine::Value(list)});
}

engine::ScriptFunction SimpleComponent::Bind(const char* method) {
    engine::ScriptState& env = HelperEnv();
    const engine::Value found =
        env.Call("__cw_simple_bind", std::vector<engine::Value>{engine::Value(_luaObject), engine::Value(method)});
    if (!found.ToBool())
        return {};
    // The helper hands its closure over through one global, which is cleared once taken. Each
    // closure holds its own object and method, so the next Bind can reuse the name.
    engine::ScriptFunction function = env.Function("__cw_simple_bound");
    env.SetGlobal("__cw_simple_bound", engine::Value());
    return function;
}

void SimpleComponent::DoObjectCreated(bool enableNow) {
    if (_luaObject != 0) {
        // This runs before the other lookups, so methods that it adds to the object are still
        // found. Methods replaced after the lookups are not noticed.
        if (engine::ScriptFunction created = Bind("OnObjectCreated"))
            created.Call();
        _onFirstFrame = Bind("OnFirstFrame");
        _onFrame = Bind("OnFrame");
        _onPhysicsStep = Bind("OnPhysicsStep");
        _onLateFrame = Bind("OnLateFrame");
        _onActivated = Bind("OnActivated");
        _onDeactivated = Bind("OnDeactivated");
        _onObjectDestroyed = Bind("OnObjectDestroyed");
        _onAppQuit = Bind("OnAppQuit");
        _onGuiPass = Bind("OnGuiPass");
        _onAppPause = Bind("OnAppPause");
        _onAppFocus = Bind("OnAppFocus");
    }
    // An OnEnabled that came before the lookups found no function to forward to; enableNow makes
    // up for that call.
    if (enableNow && GetGameObject().IsActiveInHierarchy() && IsEnabled())
        Forward(_onActivated);
}

void SimpleComponent::Forward(const engine::ScriptFunction& function) {
    if (function)
        function.Call();
}

void SimpleComponent::Forward(const engine::ScriptFunction& function, bool value) {
    if (function)
        function.Call(std::vector<engine::Value>{engine::Value(value)});
}

void SimpleComponent::OnObjectCreated() {
    if (!luaScript.empty() && !ClassName.empty())
        Init(luaScript, ClassName);
    DoObjectCreated(false);
}

void SimpleComponent::OnEnabled() {
    Forward(_onActivated);
}
void SimpleComponent::OnFirstFrame() {
    Forward(_onFirstFrame);
}
void SimpleComponent::OnFixedStep() {
    Forward(_onPhysicsStep);
}
void SimpleComponent::OnFrame() {
    Forward(_onFrame);
}
void SimpleComponent::OnLateFrame() {
    Forward(_onLateFrame);
}
void SimpleComponent::OnDisabled() {
    Forward(_onDeactivated);
}
void SimpleComponent::OnPause(bool paused) {
    Forward(_onAppPause, paused);
}
void SimpleComponent::OnQuit() {
    Forward(_onAppQuit);
}

void SimpleComponent::OnObjectDestroyed() {
    Forward(_onObjectDestroyed);
    listObject.clear();
    Params.clear();
    // The bound closures hold the Lua object too, so clearing its table entry alone would not let
    // Lua collect it.
    for (engine::ScriptFunction* function :
         {&_onFirstFrame, &_onFrame, &_onPhysicsStep, &_onLateFrame, &_onActivated, &_onDeactivated,
          &_onObjectDestroyed, &_onAppQuit, &_onGuiPass, &_onAppPause, &_onAppFocus})
        *function = {};
    // Env makes an environment when there is none, so HasEnv is asked first: a release must not
    // build a new one.
    if (_luaObject != 0 && ScriptEnvManager::Exist() && ScriptEnvManager::Inst()->HasEnv())
        ScriptEnvManager::Inst()->Env().Call("__cw_simple_release",
                                             std::vector<engine::Value>{engine::Value(_luaObject)});
    _luaObject = 0;
    _classBound = false;
}

} // namespace Zarn
