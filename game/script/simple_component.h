#pragma once

#include "engine/base/value.h"
#include "engine/scene/component.h"
#include "engine/script/script_state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace Zarn {

/// Gives a Lua class a scene object's life: the component runs a piece of Lua text, makes an
/// object of the named Lua class for its scene object (the class's "new", called with the class
/// and the object), and forwards each moment of its life to the Lua object's method of that name
/// (`OnFrame`, `OnActivated`, `OnAppPause`...). A method the object lacks costs nothing.
///
/// A script that adds the component at run time calls `Init` and then `DoObjectCreated(true)`.
class SimpleComponent : public engine::Component {
public:
    std::string luaScript;
    std::string ClassName;
    bool needGuiPass = false;
    std::vector<engine::Value> listObject;
    std::vector<engine::Value> Params;

    /// Runs the text as "chunk" and, unless a class is bound already, binds the class and makes
    /// the object. The third argument changes nothing.
    void Init(const std::string& script, const std::string& className, bool unused = false);
    /// Reads the object's methods; with `enableNow`, forwards the enabling at once when the
    /// component is active and enabled.
    void DoObjectCreated(bool enableNow = false);

    /// The handle of the Lua object, 0 while none is made.
    std::int64_t LuaObjectId() const { return _luaObject; }

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnObjectDestroyed() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    engine::ScriptFunction Bind(const char* method);
    static void Forward(const engine::ScriptFunction& function);
    static void Forward(const engine::ScriptFunction& function, bool value);

    bool _classBound = false;
    std::int64_t _luaObject = 0;
    engine::ScriptFunction _onFirstFrame;
    engine::ScriptFunction _onFrame;
    engine::ScriptFunction _onPhysicsStep;
    engine::ScriptFunction _onLateFrame;
    engine::ScriptFunction _onActivated;
    engine::ScriptFunction _onDeactivated;
    engine::ScriptFunction _onObjectDestroyed;
    engine::ScriptFunction _onAppQuit;
    engine::ScriptFunction _onGuiPass;
    engine::ScriptFunction _onAppPause;
    engine::ScriptFunction _onAppFocus;
};

} // namespace Zarn
