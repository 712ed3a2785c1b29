#pragma once

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;
struct RoutineRecord;

/// Per-frame hooks a component class overrides; only those are visited each frame.
enum class FrameHook : std::uint8_t { FixedStep, Frame, LateFrame, EndOfFrame };
inline constexpr int kFrameHookCount = 4;

/// Behaviour attached to a scene object. The runtime calls its hooks in a fixed order within a
/// frame: `OnObjectCreated` once when it comes to life (its object created or first activated),
/// `OnEnabled`, `OnFirstFrame` before its first frame, then every frame `OnFixedStep` (per fixed
/// step), `OnFrame`, its routines, `OnLateFrame` and `OnEndOfFrame`; `OnDisabled` when it or its
/// object is switched off, and `OnObjectDestroyed` when it is destroyed. `OnPause` and `OnQuit`
/// come from the application. Each hook call is guarded: an exception is logged with the object,
/// component and hook, and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    /// A copy is detached: the clone is attached to its own object by the runtime.
    Component(const Component& other);
    ~Component() override;

    /// The scene object carrying this component; throws once the component is destroyed.
    /// Throws `NullReferenceError` once the component is destroyed or when it is not attached.
    GameObject& GetGameObject() const {
        if (_gameObject == nullptr || !IsLive(this)) [[unlikely]]
            ThrowDetached();
        return *_gameObject;
    }
    Transform& GetTransform() const;

    /// A component's name is its object's.
    const std::string& GetName() const override;
    void SetName(std::string name) override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    /// Starts a routine on this component at once (it runs to its first wait). It is stepped by
    /// the frame loop and stops with the component, or when the object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    /// Calls `call` after `delay` seconds of game time, under `name` for cancelling.
    void Invoke(std::string name, float delay, std::function<void()> call);
    /// Calls `call` after `delay` seconds and then every `rate` seconds of game time.
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    virtual void OnObjectCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisabled() {}
    virtual void OnObjectDestroyed() {}
    /// The application went to the background (true) or came back (false).
    virtual void OnPause(bool paused) {}
    virtual void OnQuit() {}

private:
    friend class Runtime;
    friend class GameObject;
    friend class Pin;
    using CloneFunction = std::unique_ptr<Component> (*)(const Component&);

    [[noreturn]] void ThrowDetached() const;

    GameObject* _gameObject = nullptr;
    CloneFunction _clone = nullptr;
    std::vector<std::shared_ptr<RoutineRecord>> _routines;
    std::int32_t _hookIndex[kFrameHookCount] = {-1, -1, -1, -1};
    std::uint8_t _hooks = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false; // between OnEnabled and OnDisabled
    bool _firstFrameDone = false;
    bool _firstFramePending = false;
};

} // namespace engine
