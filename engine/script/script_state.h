#pragma once

#include "engine/base/errors.h"
#include "engine/base/value.h"
#include "engine/reflect/convert.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A Lua chunk that does not compile, or a script that fails while it runs.
class ScriptError : public Error {
public:
    using Error::Error;
};

struct ScriptCore;

/// A Lua function held by C++: callable with values, comparable by identity. It keeps its Lua state
/// alive, so a patch or listener installed by a script outlives the `ScriptState` that made it.
class ScriptFunction {
public:
    ScriptFunction() = default;

    /// Calls the function; its first result, or null. A failing script throws `ScriptError`.
    Value Call(std::span<const Value> args = {}) const;
    Value operator()(std::span<const Value> args = {}) const { return Call(args); }

    explicit operator bool() const { return _ref != nullptr; }
    bool operator==(const ScriptFunction& other) const;

    /// The function as a value that does not keep its state alive: what a script passes where C++
    /// takes a delegate. It compares by the Lua function's identity and reads as dead once the
    /// state is closed.
    Value AsValue() const;
    /// The function as a listener or callback of that signature: arguments go to Lua as values,
    /// the first result comes back converted. Adding the same function to an event twice gives two
    /// equal delegates; after its state is closed the delegate is empty and calling it does nothing.
    template <typename Signature>
    Delegate<Signature> ToDelegate() const {
        return FromValue<Delegate<Signature>>(AsValue());
    }

private:
    friend class ScriptBridge;
    struct Ref;
    std::shared_ptr<Ref> _ref;
};

/// One Lua environment with the game's types open to it. Scripts reach reflected types through the
/// global table `host`:
///   host.type("Zarn::Plane")            a type: its enumerators, static methods and `new`
///   host.new("Zarn::Plane", ...)        an object made by the constructor that takes those arguments
///   host.patch(type, name, fn | nil)    patches every overload of a method (".ctor": the constructors),
///   host.patch(type, { name = fn, ... }) or removes the patch (nil, or false in a table); a patch gets
///                                       the object first, then the arguments
///   host.base(obj, name, ...)           the base class's version of a method
///   host.original(obj, name, ...)       a patched method's own body
///   host.enumname(type, value)          an enumerator's name
///   host.isnull(x)                      nil, or a scene object that has been destroyed
/// Objects read and write their fields, private ones included, and call their methods (`obj:Fly(2)`).
class ScriptState {
public:
    ScriptState();
    ~ScriptState();
    ScriptState(const ScriptState&) = delete;
    ScriptState& operator=(const ScriptState&) = delete;

    /// Runs a chunk of Lua text; its first result, or null.
    Value Run(std::string_view code, std::string_view chunkName = "chunk");
    /// Runs a chunk of Lua text and gives each of its results as Lua's `tostring` writes it. A
    /// failure throws `ScriptError` with the message, a line break and the Lua stack trace.
    std::vector<std::string> RunToTexts(std::string_view code, std::string_view chunkName = "chunk");
    /// Calls the global function of that name; throws `ScriptError` when there is none.
    Value Call(std::string_view function, std::span<const Value> args = {});
    /// The global function of that name, or an empty one.
    ScriptFunction Function(std::string_view name) const;
    Value Global(std::string_view name) const;
    void SetGlobal(std::string_view name, const Value& value);
    /// Lets Lua release what the game has dropped.
    void CollectGarbage();

    /// Finds a module's text by the name `require` was given, or nothing for the next searcher.
    using ModuleLoader = std::function<std::optional<std::string>(const std::string& name)>;
    /// Lets `require` ask the loader before it searches the file system.
    void AddLoader(ModuleLoader loader);

private:
    std::shared_ptr<ScriptCore> _core;
};

} // namespace engine
