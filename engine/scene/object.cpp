/*
 * Gives objects their identity and passes destruction, cloning and lookup to the runtime. An id
 * pairs a table slot with a generation: Reserve takes a slot, Bind points it at the object, Retire
 * makes the id stale, and Release also frees the slot for reuse. Copying an object consults the
 * remap table, so a clone can take an id reserved for it beforehand. Pins are counted on the
 * object and, for a component, on its owner as well.
 */
#include "engine/scene/object.h"

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/runtime.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace engine {

namespace {

int gNextInstanceId = 1;

} // namespace

ObjectId ObjectTable::Reserve() {
    auto& slots = Slots();
    std::uint32_t index = _freeHead;
    // Index 0 marks the end of the free list, in which case the table grows by one slot.
    if (index != 0) {
        _freeHead = slots[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    }
    Slot& slot = slots[index];
    // Generation 0 is skipped when the counter wraps, so no id handed out carries it.
    if (++slot.generation == 0)
        slot.generation = 1;
    slot.object = nullptr;
    slot.nextFree = 0;
    return {index, slot.generation};
}

void ObjectTable::Bind(ObjectId id, Object* object) {
    Slots()[id.slot].object = object;
}

void ObjectTable::Retire(ObjectId id) {
    Slot& slot = Slots()[id.slot];
    // An id that was already retired no longer matches, so retiring twice changes nothing.
    if (slot.generation != id.generation)
        return;
    if (++slot.generation == 0)
        slot.generation = 1;
    slot.object = nullptr;
}

void ObjectTable::Release(ObjectId id) {
    if (!id)
        return;
    // Does nothing if the id was retired earlier. With generation 4, Retire moves the slot to 5
    // and the next Reserve to 6, so the old id matches neither. The slot is linked into the free
    // list without a check, so release an id once.
    Retire(id);
    Slot& slot = Slots()[id.slot];
    slot.nextFree = _freeHead;
    _freeHead = id.slot;
}

ObjectId ObjectTable::RemapSlow(ObjectId id) {
    auto found = _remap->ids.find(RemapTable::Key(id));
    // Ids without an entry come back unchanged, which callers read as "not remapped".
    return found == _remap->ids.end() ? id : found->second;
}

Object::Object() : _id(ObjectTable::Reserve()), _instanceId(gNextInstanceId++) {
    ObjectTable::Bind(_id, this);
}

Object::Object(ObjectId reserved) : _id(reserved), _instanceId(gNextInstanceId++) {
    ObjectTable::Bind(_id, this);
}

Object::Object(const Object& other) : _instanceId(gNextInstanceId++), _name(other._name) {
    const ObjectId mapped = ObjectTable::Remap(other._id);
    // An unchanged id still belongs to the original, so the copy needs a fresh one; a mapped id
    // was reserved already and just gets bound.
    _id = mapped != other._id ? mapped : ObjectTable::Reserve();
    ObjectTable::Bind(_id, this);
}

Object::~Object() {
    ObjectTable::Release(_id);
}

std::string Object::TypeName() const {
    return DemangleTypeName(typeid(*this).name());
}

std::string DemangleTypeName(const char* mangled) {
    int status = 0;
    // The demangler returns memory from malloc, hence std::free as the deleter. If it fails, the
    // mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

void ThrowEmptyRef(const std::type_info& type) {
    throw NullReferenceError("The object of type " + DemangleTypeName(type.name()) +
                             " has been destroyed or was never set, but it is still being accessed.");
}

Pin::Pin(Object* object) : _object(object) {
    if (_object == nullptr)
        return;
    ++_object->_pins;
    // The object owns its components, so it is pinned along with the component.
    if (auto* component = dynamic_cast<Component*>(_object); component != nullptr && component->_gameObject)
        ++component->_gameObject->_pins;
}

Pin::~Pin() {
    if (_object == nullptr)
        return;
    --_object->_pins;
    // The owner is looked up again here, so the component must keep the same one while pinned, or
    // the counts will not balance.
    if (auto* component = dynamic_cast<Component*>(_object); component != nullptr && component->_gameObject)
        --component->_gameObject->_pins;
}

void Object::Destroy(Object* object, float delay) {
    if (object != nullptr)
        Runtime::Get().RequestDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object != nullptr)
        Runtime::Get().DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object != nullptr)
        Runtime::Get().KeepAcrossLoads(object);
}

GameObject& Object::Instantiate(const GameObject& original, Transform* parent) {
    return Runtime::Get().Clone(original, parent);
}

std::vector<GameObject*> Object::LoadedObjects(bool includeInactive) {
    return Runtime::Get().LoadedObjects(includeInactive);
}

} // namespace engine
