#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Names one scene object or component for as long as it lives: a slot in the object table and
/// the generation that slot had when the object took it. Once the object is destroyed the slot's
/// generation moves on, so every id that named it reads as empty from then on.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object;
class GameObject;
class Transform;
template <typename T>
class Ref;

/// The table behind every `Ref` and weak delegate. Lookups are one bounds test and one compare;
/// the table lives for the whole process and is used on the main thread only.
class ObjectTable {
public:
    /// The live object with this id, or null when it was destroyed (or never existed).
    static Object* Resolve(ObjectId id) {
        const auto& slots = Slots();
        if (id.slot >= slots.size())
            return nullptr;
        const Slot& slot = slots[id.slot];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    /// While an object hierarchy is being cloned, ids that name an original are read as the id of
    /// its clone; outside a clone this returns the id unchanged.
    static ObjectId Remap(ObjectId id) { return _remap == nullptr ? id : RemapSlow(id); }

private:
    friend class Object;
    friend class CloneScope;
    friend class Runtime;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t nextFree = 0;
    };
    struct RemapTable;

    static std::vector<Slot>& Slots() {
        static auto* slots = new std::vector<Slot>(1); // slot 0 stays unused
        return *slots;
    }
    static ObjectId Reserve();
    static void Bind(ObjectId id, Object* object);
    static void Retire(ObjectId id);
    static void Release(ObjectId id);
    static ObjectId RemapSlow(ObjectId id);

    static inline std::uint32_t _freeHead = 0;
    static constinit inline thread_local RemapTable* _remap = nullptr;
};

/// The base of everything the scene owns: scene objects and their components. It carries a name,
/// an instance id that is never reused, and the id that `Ref` handles hold. Only the runtime
/// creates and frees objects; the rest of the code refers to them through `Ref`.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    virtual const std::string& GetName() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    /// A number unique to this object for the whole run.
    int GetInstanceId() const { return _instanceId; }
    ObjectId Id() const { return _id; }

    /// The engine's live-object test: false for null, and for an object whose destruction has been
    /// carried out (its memory may still be held until the end of the frame).
    static bool IsLive(const Object* object) { return object != nullptr && object->_alive; }
    bool IsDestroyRequested() const { return _destroyRequested; }

    /// The readable type name of the dynamic type, for logs and errors.
    std::string TypeName() const;

    /// Destroys the object (a component alone, or a scene object with its hierarchy) at the end
    /// of this frame, or once `delay` seconds of game time have passed. Until then it lives on.
    static void Destroy(Object* object, float delay = 0.0f);
    template <typename T>
    static void Destroy(const Ref<T>& object, float delay = 0.0f);
    /// Destroys at once: its disable and destruction hooks run now and references read as empty
    /// from here on; its memory is kept until the end of the frame, so this is safe inside the
    /// object's own hooks.
    static void DestroyImmediate(Object* object);
    template <typename T>
    static void DestroyImmediate(const Ref<T>& object);
    /// Keeps the object (or a component's object) across scene loads: its root moves to the
    /// scene of kept objects.
    static void DontDestroyOnLoad(Object* object);

    /// Clones a scene object with its hierarchy and components under `parent` (a root of the
    /// active scene when null). References and delegates inside the copy that named objects of
    /// the original hierarchy name their clones.
    static GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    /// Clones the component's object and returns the clone's matching component.
    template <typename T>
    static T& Instantiate(const T& component, Transform* parent = nullptr);

    /// The first loaded object's component of type T, searching scenes in load order and each
    /// hierarchy depth first; inactive objects only when asked.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    /// Every loaded scene object in that order.
    static std::vector<GameObject*> LoadedObjects(bool includeInactive);

protected:
    Object();
    /// Copying takes the clone's reserved id when a clone is running, else a fresh one.
    Object(const Object& other);
    /// Takes an id reserved beforehand (by a clone).
    explicit Object(ObjectId reserved);

private:
    friend class Runtime;
    friend class Pin;

    ObjectId _id;
    int _instanceId = 0;
    int _pins = 0;
    bool _alive = true;
    bool _destroyRequested = false;
    std::string _name;
};

/// Keeps an object's memory (and, for a component, its scene object's) from being freed while it
/// lives, even after the object has been destroyed. Tasks hold one on their owner, so that a
/// continuation that runs after the owner died still touches valid memory.
class Pin {
public:
    Pin() = default;
    explicit Pin(Object* object);
    Pin(const Pin& other) : Pin(other._object) {}
    Pin& operator=(Pin other) {
        std::swap(_object, other._object);
        return *this;
    }
    ~Pin();

    Object* Get() const { return _object; }

private:
    Object* _object = nullptr;
};

/// Readable name of a type from its mangled name.
std::string DemangleTypeName(const char* mangled);

} // namespace engine
