#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/base/singleton_support.h"

namespace Zarn {

/// What the two component manager bases share: one registered instance per manager class, found
/// in the loaded scenes on first access and, where `kAutoCreate` asks, created when none is
/// there. The base owns the creation, destruction and quit hooks (they are final, so a manager
/// cannot override them by mistake); managers set up in `Construct` and tear down in `Release`.
/// Once registered, an access costs one flag test and one live-object test.
template <typename T, bool kAutoCreate>
class ComponentSingletonBase : public engine::Component {
public:
    /// The registered instance; null while quitting, or when none is found (and, for a creating
    /// base, none could be made).
    static T* Inst() { return Access(kAutoCreate); }

    /// False once the application quits; otherwise whether an instance is registered and alive.
    /// Never searches, never creates.
    static bool Exist() { return !SingletonSupport::HasQuit(_quit) && _instance.Get() != nullptr; }

    /// Destroys the registered manager component (its scene object stays). `Release` runs when the
    /// engine carries that out; until then `Exist()` stays true.
    static void Destroy() {
        if (Exist())
            Inst()->ManDestroy();
    }

protected:
    ComponentSingletonBase() = default;

    virtual void Construct() = 0;
    virtual void Release() = 0;

    void OnObjectCreated() final {
        if (_instance.Get() == nullptr)
            _instance = static_cast<T*>(this);
        Construct();
    }
    void OnObjectDestroyed() final {
        Release();
        if (_instance.Id() == Id())
            _instance.Reset();
    }
    void OnQuit() final { _quit = true; }

    static T* Access(bool create) {
        if (SingletonSupport::HasQuit(_quit)) {
            SingletonSupport::WarnQuit();
            return nullptr;
        }
        if (T* instance = _instance.Get())
            return instance;
        _instance = engine::Object::FindObjectOfType<T>();
        if (T* found = _instance.Get())
            return found;
        const std::string name = SingletonSupport::FullTypeName(typeid(T));
        if (!create) {
            SingletonSupport::ReportMissing(name);
            return nullptr;
        }
        SingletonSupport::WarnCreating(name);
        engine::GameObject& object = engine::GameObject::Create(SingletonSupport::TemporaryObjectName(name));
        object.AddComponent<T>(); // its creation hook registers it and runs Construct
        _instance = object.GetComponent<T>();
        if (_instance.Get() == nullptr)
            SingletonSupport::ReportCreationFailed(name);
        return _instance.Get();
    }

private:
    void ManDestroy() { engine::Object::Destroy(this); }

    static inline engine::Ref<T> _instance;
    static inline bool _quit = false;
};

} // namespace Zarn
