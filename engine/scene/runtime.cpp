/*
 * Owns the scene objects and drives the game frame by frame: `RunFrame` advances the time values,
 * calls stages, hooks, timed calls and routines in a fixed order, then carries out destroys and
 * frees memory. Components get their per-frame calls through one list per hook, which they enter
 * in `Activate` and leave in `Deactivate`. Destruction has two steps: an object first loses its id
 * and moves to `_graveyard`, and `Collect` frees it later, once no pin holds it. Hooks can change
 * the scene while it is being walked, which is why several passes go by index, id or snapshot.
 */
#include "engine/scene/runtime.h"

#include "engine/base/log.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kSmoothDeltaWeight = 0.2f;
// A frame never runs more fixed steps than this, so a long stall cannot snowball.
constexpr int kMaxFixedStepsPerFrame = 20;
constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

// Each hook owns the bit of its enum number: mask 5 has bits 0 and 2 set, so it answers true for
// hooks 0 and 2 alone.
bool HasHook(const Component& component, FrameHook hook, std::uint8_t mask) {
    return (mask & (1u << int(hook))) != 0;
}

} // namespace

Runtime::Runtime(Clock& clock) : _clock(clock) {
    // A constructor that throws never reaches its destructor, so a rejected second instance leaves
    // `_current` on the one already running.
    if (_current != nullptr)
        throw InvalidOperationError("Only one engine runs at a time.");
    _current = this;
    _time.startReal = _time.lastFrameReal = clock.Now();
    _keptScene = std::make_unique<SceneData>();
    _keptScene->handle = -1;
    _keptScene->name = kKeptSceneName;
    _activeScene = NewScene("").handle;
}

Runtime::~Runtime() {
    // `_current` is cleared only afterwards, because the destruction hooks that run here may still
    // call `Get`.
    DestroyEverything();
    _current = nullptr;
}

Runtime& Runtime::Get() {
    if (_current == nullptr)
        throw InvalidOperationError("No engine is running.");
    return *_current;
}

void Runtime::LogHookException(const Component& component, const char* hook) {
    const std::string where = component.GetName() + " (" + component.TypeName() + ")." + hook;
    Log::CurrentException(where);
}

// ---- Objects ----

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& object = *owned;
    // `_ownerIndex` mirrors the object's position in `_objects`, so that `DestroyObjectNow` can
    // remove it without a search. Whoever moves an entry must update it.
    object._ownerIndex = _objects.size();
    _objects.push_back(std::move(owned));
    if (parent != nullptr) {
        object._scene = parent->GetGameObject()._scene;
        object._transform->AttachTo(parent, -1);
        // An object made under an inactive parent starts inactive, so `Attach` will not activate
        // the components it is given until the hierarchy is switched on.
        object._activeInHierarchy = parent->GetGameObject()._activeInHierarchy;
    } else {
        object._scene = _activeScene;
        ActiveScene().roots.push_back(&object);
    }
    return object;
}

// Takes ownership of the component and links it to its object before any hook runs, so the hooks
// can already reach the object. On an inactive object nothing is called yet: `OnObjectCreated`
// waits for the first `Activate`.
void Runtime::Attach(GameObject& object, std::unique_ptr<Component> component) {
    if (!Object::IsLive(&object))
        throw NullReferenceError("Cannot add a component to a destroyed object.");
    Component& added = *component;
    added._gameObject = &object;
    object._components.push_back(std::move(component));
    object.ForgetLookups();
    if (object._activeInHierarchy)
        Activate(added);
}

// Brings a component to life in the order created, enabled, queued for its first frame. The
// creation hook runs even for a disabled component, once in its life; the flag is set beforehand,
// so a nested call does not repeat it.
void Runtime::Activate(Component& component) {
    if (!component._created) {
        component._created = true;
        Guard(component, "OnObjectCreated", [&] { component.OnObjectCreated(); });
    }
    // Tested after the creation hook, since that hook may have destroyed or disabled the
    // component, or switched its object off.
    if (!Object::IsLive(&component) || !component._enabled || component._live ||
        !component._gameObject->_activeInHierarchy)
        return;
    // Set before `OnEnabled`, so a nested `Activate` from inside the hook returns early, and a
    // nested `Deactivate` finds a live component to switch off.
    component._live = true;
    AddToHookLists(component);
    Guard(component, "OnEnabled", [&] { component.OnEnabled(); });
    // One flag keeps the hook to once per lifetime; the other keeps a component that is switched
    // off and on again before the queue runs from being queued twice.
    if (!component._firstFrameDone && !component._firstFramePending) {
        component._firstFramePending = true;
        _firstFrame.push_back(component.Id());
    }
}

// Does nothing unless the component is live, so each `OnDisabled` answers an earlier `OnEnabled`.
// A queued first frame stays in the queue, and `RunFirstFrames` passes over it.
void Runtime::Deactivate(Component& component) {
    if (!component._live)
        return;
    component._live = false;
    RemoveFromHookLists(component);
    Guard(component, "OnDisabled", [&] { component.OnDisabled(); });
}

void Runtime::SetEnabled(Component& component, bool enabled) {
    if (dynamic_cast<Transform*>(&component) != nullptr)
        return;
    // Recorded even when the object is inactive; `Activate` consults it once the object is
    // switched on.
    component._enabled = enabled;
    if (enabled) {
        if (component._gameObject->_activeInHierarchy)
            Activate(component);
    } else {
        // This does not stop the component's routines. `RefreshActivity` stops them when the whole
        // object goes inactive.
        Deactivate(component);
    }
}

void Runtime::SetActive(GameObject& object, bool active) {
    object._activeSelf = active;
    RefreshActivity(object);
}

// Recomputes whether an object is active, which takes its own switch and an active parent, and
// carries a change down the hierarchy. Switching on a child of an inactive parent only records
// `_activeSelf`; its hooks run when the parent comes on. With no change the walk ends here, since
// the children depend on nothing else above them.
void Runtime::RefreshActivity(GameObject& object) {
    const Transform* parent = object._transform->_parent;
    const bool active = object._activeSelf && (parent == nullptr || parent->GetGameObject()._activeInHierarchy);
    if (active == object._activeInHierarchy || !Object::IsLive(&object))
        return;
    // Must be set before the walk: `Activate` tests it, and the children compute their own state
    // from it.
    object._activeInHierarchy = active;
    // Hooks may add or remove components, so walk a snapshot by id.
    std::vector<ObjectId> components;
    for (const auto& component : object._components)
        components.push_back(component->Id());
    for (ObjectId id : components) {
        auto* component = static_cast<Component*>(ObjectTable::Resolve(id));
        if (component == nullptr || component == object._transform)
            continue;
        if (active) {
            Activate(*component);
        } else {
            Deactivate(*component);
            StopRoutines(*component);
        }
    }
    // Copied because hooks may move children about. A child destroyed meanwhile is no longer live
    // and is passed over.
    const std::vector<Transform*> children = object._transform->_children;
    for (Transform* child : children) {
        if (Object::IsLive(child))
            RefreshActivity(child->GetGameObject());
    }
}

void Runtime::AddToHookLists(Component& component) {
    for (int hook = 0; hook < kFrameHookCount; ++hook) {
        // A `_hookIndex` of zero or more means the component is already in that list, so it is
        // never entered twice.
        if (!HasHook(component, FrameHook(hook), component._hooks) || component._hookIndex[hook] >= 0)
            continue;
        component._hookIndex[hook] = static_cast<std::int32_t>(_hookLists[hook].size());
        _hookLists[hook].push_back(&component);
    }
}

void Runtime::RemoveFromHookLists(Component& component) {
    for (int hook = 0; hook < kFrameHookCount; ++hook) {
        const std::int32_t index = component._hookIndex[hook];
        if (index < 0)
            continue;
        // The slot is emptied rather than erased because `RunHookList` may be walking this list;
        // erasing would shift later entries and make their stored indices wrong.
        _hookLists[hook][index] = nullptr;
        component._hookIndex[hook] = -1;
        _hookListDirty[hook] = true;
    }
}

void Runtime::CompactHookList(FrameHook hook) {
    const int h = int(hook);
    if (!_hookListDirty[h])
        return;
    auto& list = _hookLists[h];
    // Keeps the order of the remaining entries and renumbers them: [A, null, C] becomes [A, C],
    // and C's index goes from 2 to 1.
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->_hookIndex[h] = static_cast<std::int32_t>(i);
    _hookListDirty[h] = false;
}

void Runtime::RunHookList(FrameHook hook) {
    static constexpr const char* kNames[] = {"OnFixedStep", "OnFrame", "OnLateFrame", "OnEndOfFrame"};
    auto& list = _hookLists[int(hook)];
    // Components enabled during the pass wait for the next one.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read from the list on each turn, so a component switched off earlier in the pass shows
        // up as null and is skipped.
        Component* component = list[i];
        if (component == nullptr)
            continue;
        try {
            switch (hook) {
            case FrameHook::FixedStep:
                component->OnFixedStep();
                break;
            case FrameHook::Frame:
                component->OnFrame();
                break;
            case FrameHook::LateFrame:
                component->OnLateFrame();
                break;
            case FrameHook::EndOfFrame:
                component->OnEndOfFrame();
                break;
            }
        } catch (...) {
            // Caught per component, so one failing hook does not keep the rest from running. A
            // component destroyed by its own hook can still be named here, as the graveyard holds
            // its memory.
            LogHookException(*component, kNames[int(hook)]);
        }
    }
    CompactHookList(hook);
}

void Runtime::RequestDestroy(Object* object, float delay) {
    if (!Object::IsLive(object))
        return;
    object->_destroyRequested = true;
    // Stored by id, so an object that dies earlier, or is requested twice, resolves to null when
    // its entry comes due. At game time 12, a delay of 3 is due at 15; a negative delay counts as
    // 0.
    _pendingDestroys.push_back({object->Id(), _time.gameTime + std::max(0.0f, delay)});
}

void Runtime::DestroyNow(Object* object) {
    if (!Object::IsLive(object))
        return;
    // An object cannot go on without its transform, so destroying the transform destroys the whole
    // object.
    if (auto* transform = dynamic_cast<Transform*>(object))
        object = transform->_gameObject;
    if (auto* gameObject = dynamic_cast<GameObject*>(object))
        DestroyObjectNow(*gameObject);
    else if (auto* component = dynamic_cast<Component*>(object))
        DestroyComponentNow(*component);
}

// Ends a component's life but leaves its memory to the caller. Routines and timed calls go first,
// so none is left to call into it. The destruction hook runs while the id still resolves, so
// references to the component work inside it; retiring the id then empties them.
void Runtime::FinishComponent(Component& component) {
    StopRoutines(component);
    component._routines.clear(); // the stopped routines are freed before the component
    CancelTimedCalls(component, {}, true);
    // A component whose object was never active had no creation hook, so it gets no destruction
    // hook either.
    if (component._created && &component != component._gameObject->_transform)
        Guard(component, "OnObjectDestroyed", [&] { component.OnObjectDestroyed(); });
    component._alive = false;
    ObjectTable::Retire(component.Id());
}

void Runtime::DestroyComponentNow(Component& component) {
    Deactivate(component);
    FinishComponent(component);
    auto& components = component._gameObject->_components;
    // Searched for only now, because the hooks above may have added or removed components and
    // shifted the positions.
    auto found = std::find_if(components.begin(), components.end(),
                              [&](const auto& owned) { return owned.get() == &component; });
    if (found != components.end()) {
        // Moved to the graveyard instead of freed, since one of the component's own methods may
        // still be on the call stack.
        _graveyard.push_back(std::move(*found));
        components.erase(found);
    }
    component._gameObject->ForgetLookups();
}

void Runtime::DestroyObjectNow(GameObject& root) {
    std::vector<GameObject*> objects;
    for (const GameObject* object : root.Subtree(true))
        objects.push_back(const_cast<GameObject*>(object));
    // Every object is switched off first, then each is told it is destroyed.
    for (GameObject* object : objects) {
        if (!Object::IsLive(object))
            continue;
        // Indexed, with the size read on every turn, because `OnDisabled` may add a component and
        // so move the vector's storage.
        for (std::size_t i = 0; i < object->_components.size(); ++i)
            Deactivate(*object->_components[i]);
    }
    // The transforms go last: until every destruction hook has run, each hook may still reach its
    // own transform, and a search of the scene still walks whole hierarchies.
    for (GameObject* object : objects) {
        if (!Object::IsLive(object))
            continue;
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            Component& component = *object->_components[i];
            if (&component != object->_transform && Object::IsLive(&component))
                FinishComponent(component);
        }
    }
    for (GameObject* object : objects) {
        if (Object::IsLive(object) && Object::IsLive(object->_transform))
            FinishComponent(*object->_transform);
    }
    RemoveFromScene(root);
    for (GameObject* object : objects) {
        // A hook in the passes above may have destroyed part of the hierarchy itself; those
        // objects have already left `_objects`.
        if (!Object::IsLive(object))
            continue;
        object->_alive = false;
        object->_activeInHierarchy = false;
        ObjectTable::Retire(object->Id());
        const std::size_t index = object->_ownerIndex;
        std::unique_ptr<GameObject> owned = std::move(_objects[index]);
        // Fills the gap with the last entry instead of shifting the rest: removing index 1 of 4
        // moves entry 3 to 1 and rewrites its `_ownerIndex`. The last entry itself needs no move.
        if (index + 1 != _objects.size()) {
            _objects[index] = std::move(_objects.back());
            _objects[index]->_ownerIndex = index;
        }
        _objects.pop_back();
        _graveyard.push_back(std::move(owned));
    }
}

void Runtime::RemoveFromScene(GameObject& object) {
    Transform& transform = *object._transform;
    if (transform._parent != nullptr) {
        transform.Detach();
        return;
    }
    SceneData* scene = FindScene(object._scene);
    if (scene == nullptr)
        return;
    if (_destroyBatch > 0) {
        // Many roots going at once leave in one pass over the list, when the batch ends.
        object._leavingScene = true;
        if (std::find(_scenesToCompact.begin(), _scenesToCompact.end(), scene->handle) == _scenesToCompact.end())
            _scenesToCompact.push_back(scene->handle);
        return;
    }
    std::erase(scene->roots, &object);
}

void Runtime::DestroyMany(const std::vector<ObjectId>& ids) {
    // A counter, not a flag, because a destruction hook may start a batch of its own; the
    // outermost one does the clean-up. Until then dead roots stay in their scene's `roots`, so
    // code that walks the list must test `IsLive`.
    ++_destroyBatch;
    for (ObjectId id : ids)
        DestroyNow(ObjectTable::Resolve(id));
    if (--_destroyBatch > 0)
        return;
    for (int handle : _scenesToCompact) {
        // Reads the flag of roots already destroyed, which works because the graveyard still holds
        // them.
        if (SceneData* scene = FindScene(handle))
            std::erase_if(scene->roots, [](const GameObject* root) { return root->_leavingScene; });
    }
    _scenesToCompact.clear();
}

// Roots [A, B, C] give the ids of C, B and A, so a teardown starts from the end of the list. With
// ids, a root that another root's hook has destroyed simply resolves to null.
std::vector<ObjectId> Runtime::RootIds(const SceneData& scene) {
    std::vector<ObjectId> ids;
    ids.reserve(scene.roots.size());
    for (auto root = scene.roots.rbegin(); root != scene.roots.rend(); ++root)
        ids.push_back((*root)->Id());
    return ids;
}

void Runtime::KeepAcrossLoads(Object* object) {
    auto* gameObject = dynamic_cast<GameObject*>(object);
    if (auto* component = dynamic_cast<Component*>(object))
        gameObject = component->_gameObject;
    if (gameObject == nullptr || !Object::IsLive(gameObject))
        return;
    GameObject& root = gameObject->GetTransform().GetRoot().GetGameObject();
    if (root._scene == _keptScene->handle)
        return;
    // Must come before `_scene` is rewritten, since `RemoveFromScene` finds the old list through
    // it.
    RemoveFromScene(root);
    _keptScene->roots.push_back(&root);
    for (const GameObject* node : root.Subtree(true))
        const_cast<GameObject*>(node)->_scene = _keptScene->handle;
}

// Brings scene lists, scene handles and activity in line after the transform's parent has already
// changed. A null `oldParent` means the object was a root and has to leave its scene's list first.
void Runtime::OnParentChanged(GameObject& object, Transform* oldParent, int siblingIndex) {
    Transform* parent = object._transform->_parent;
    if (oldParent == nullptr) {
        if (SceneData* scene = FindScene(object._scene))
            std::erase(scene->roots, &object);
    }
    const int scene = parent != nullptr ? parent->GetGameObject()._scene : object._scene;
    if (parent == nullptr) {
        if (SceneData* data = FindScene(scene)) {
            // The index counts in the list without the object: moving A to 1 in [A, B, C] first
            // leaves [B, C], then gives [B, A, C]. A negative or too large index appends.
            if (siblingIndex < 0 || siblingIndex > static_cast<int>(data->roots.size()))
                data->roots.push_back(&object);
            else
                data->roots.insert(data->roots.begin() + siblingIndex, &object);
        }
    }
    for (const GameObject* node : object.Subtree(true))
        const_cast<GameObject*>(node)->_scene = scene;
    // Last, so that the hooks it may call already see the new parent and scene.
    RefreshActivity(object);
}

// Copies a hierarchy in two phases: build every clone with its links while no activity hook is
// called, then activate the copy from the root down. The result is switched on only if the
// original's own switch was on and the new parent, if there is one, is active.
GameObject& Runtime::Clone(const GameObject& original, Transform* parent) {
    if (!Object::IsLive(&original))
        throw NullReferenceError("Cannot clone a destroyed object.");
    const std::vector<const GameObject*> originals = original.Subtree(true);
    std::vector<GameObject*> clones;
    {
        // Closed before the copy is activated, because a `Ref` copied while it is open is
        // redirected to a clone, which must not happen to references copied inside hooks.
        CloneScope scope;
        for (const GameObject* object : originals) {
            // All ids are mapped before the first copy is made, as an early object may hold a
            // reference to a later one.
            scope.Map(object->Id());
            for (const auto& component : object->_components)
                scope.Map(component->Id());
        }
        std::unordered_map<const GameObject*, GameObject*> cloneOf;
        for (const GameObject* from : originals) {
            auto owned = std::unique_ptr<GameObject>(new GameObject(*from));
            GameObject& copy = *owned;
            copy._ownerIndex = _objects.size();
            _objects.push_back(std::move(owned));
            cloneOf[from] = &copy;
            clones.push_back(&copy);
            if (from == &original) {
                if (parent != nullptr) {
                    copy._scene = parent->GetGameObject()._scene;
                    copy._transform->AttachTo(parent, -1);
                } else {
                    copy._scene = _activeScene;
                    ActiveScene().roots.push_back(&copy);
                }
            } else {
                // Relies on `Subtree` giving parents before their children; `at` would throw if
                // the parent had no clone yet.
                GameObject* copiedParent = cloneOf.at(&from->_transform->_parent->GetGameObject());
                copy._scene = copiedParent->_scene;
                copy._transform->AttachTo(copiedParent->_transform, -1);
            }
            for (const auto& component : from->_components) {
                if (component.get() == from->_transform)
                    continue;
                std::unique_ptr<Component> copied = component->_clone ? component->_clone(*component) : nullptr;
                if (!copied) {
                    Log::Warning("Instantiate: " + component->TypeName() + " cannot be copied and was left out.");
                    continue;
                }
                // Carried over by hand: without `_hooks` the copy would join no hook list, and
                // without `_clone` it could not be cloned in turn.
                copied->_hooks = component->_hooks;
                copied->_clone = component->_clone;
                copied->_gameObject = &copy;
                copy._components.push_back(std::move(copied));
                copy.ForgetLookups();
            }
        }
    }
    // Now that every clone exists, bring the copy to life top-down.
    GameObject& root = *clones.front();
    const Transform* rootParent = root._transform->_parent;
    root._activeInHierarchy = false;
    const bool active = root._activeSelf && (rootParent == nullptr || rootParent->GetGameObject()._activeInHierarchy);
    if (active) {
        // Both flags are now false, so `SetActive` sees a real change; otherwise `RefreshActivity`
        // would return early and no component would be activated.
        root._activeSelf = false;
        SetActive(root, true);
    }
    return root;
}

std::vector<GameObject*> Runtime::LoadedObjects(bool includeInactive) const {
    std::vector<GameObject*> result;
    auto collect = [&](const SceneData& scene) {
        for (GameObject* root : scene.roots) {
            // Dead roots can still be listed while a `DestroyMany` batch is open.
            if (!Object::IsLive(root))
                continue;
            for (const GameObject* object : root->Subtree(includeInactive))
                result.push_back(const_cast<GameObject*>(object));
        }
    };
    for (const auto& scene : _scenes)
        collect(*scene);
    collect(*_keptScene);
    return result;
}

// ---- Frame ----

void Runtime::RunFirstFrames() {
    // Repeats until the queue is empty, so a component enabled by another's `OnFirstFrame` also
    // gets its first frame in this same round, before the frame's fixed steps.
    while (!_firstFrame.empty()) {
        std::vector<ObjectId> pending;
        pending.swap(_firstFrame);
        for (ObjectId id : pending) {
            auto* component = static_cast<Component*>(ObjectTable::Resolve(id));
            if (component == nullptr)
                continue;
            // Cleared even when the component is off, so that its next `Activate` can queue it
            // again.
            component->_firstFramePending = false;
            if (!component->_live) {
                continue; // it runs when next enabled
            }
            component->_firstFrameDone = true;
            Guard(*component, "OnFirstFrame", [&] { component->OnFirstFrame(); });
        }
    }
}

// Spends the frame's time in equal steps and keeps the remainder: with a step of 0.02, a remainder
// of 0.005 and a delta of 0.05, two steps run and 0.015 is left for the next frame.
void Runtime::RunFixedSteps() {
    _time.fixedAccumulator += _time.delta;
    int steps = 0;
    const double step = _time.fixedDelta;
    // The small tolerance lets a step run when rounding has left the sum a hair below a whole
    // step.
    while (_time.fixedAccumulator + 1e-9 >= step && steps < kMaxFixedStepsPerFrame) {
        _time.fixedAccumulator -= step;
        _time.fixedTime += step;
        _time.inFixedStep = true;
        RunHookList(FrameHook::FixedStep);
        ++_time.fixedStepCount;
        StepRoutines(RoutineWait::Kind::FixedStep);
        _time.inFixedStep = false;
        ++steps;
    }
    // Drops the backlog after a capped frame: with 1.0 second saved up and a step of 0.02, twenty
    // steps use 0.4 and the remaining 0.6 is cut to 0.02.
    if (steps == kMaxFixedStepsPerFrame)
        _time.fixedAccumulator = std::min(_time.fixedAccumulator, step);
}

void Runtime::RunPendingDestroys(bool all) {
    if (_pendingDestroys.empty())
        return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (const PendingDestroy& pending : _pendingDestroys)
        (all || pending.due <= _time.gameTime ? due : later).push_back(pending);
    // Replaced before anything is destroyed, so requests made by destruction hooks land in the new
    // list and wait for a later call.
    _pendingDestroys = std::move(later);
    std::vector<ObjectId> ids;
    for (const PendingDestroy& pending : due)
        ids.push_back(pending.id);
    DestroyMany(ids);
}

void Runtime::Collect() {
    if (_graveyard.empty())
        return;
    std::vector<std::unique_ptr<Object>> pinned;
    for (auto& object : _graveyard) {
        if (object->_pins > 0)
            pinned.push_back(std::move(object));
    }
    // Freeing may release pins of other graveyard objects (a routine frame holding a task), so
    // the pinned list is looked at again next frame.
    std::vector<std::unique_ptr<Object>> freeing;
    // Emptied by swap before freeing, so that a destructor which adds to the graveyard does not
    // touch the vector being cleared.
    freeing.swap(_graveyard);
    freeing.clear();
    for (auto& object : pinned)
        _graveyard.push_back(std::move(object));
}

int Runtime::AddStage(std::string name, FrameStage where, std::function<void()> step) {
    _stages.push_back(std::make_shared<Stage>(Stage{_nextStageId, std::move(name), where, std::move(step)}));
    return _nextStageId++;
}

void Runtime::RemoveStage(int id) {
    // A snapshot in `RunStages` shares ownership, so a stage removed during a pass that includes
    // it stays valid and still runs in that pass.
    std::erase_if(_stages, [id](const std::shared_ptr<Stage>& stage) { return stage->id == id; });
}

void Runtime::RunStages(FrameStage where) {
    // A stage may add or remove stages; this frame runs the ones there were when it began. A
    // stage may also run a frame of its own, so each depth has its own snapshot.
    if (_stageSnapshots.size() <= _stageDepth)
        _stageSnapshots.resize(_stageDepth + 1);
    std::vector<std::shared_ptr<Stage>>& stages = _stageSnapshots[_stageDepth];
    stages.clear();
    for (const std::shared_ptr<Stage>& stage : _stages)
        if (stage->where == where)
            stages.push_back(stage);
    ++_stageDepth;
    // Taken by index: a nested frame may grow the list of snapshots, which moves this one.
    const std::size_t depth = _stageDepth - 1;
    for (std::size_t i = 0; i < _stageSnapshots[depth].size(); ++i) {
        const std::shared_ptr<Stage> stage = _stageSnapshots[depth][i];
        try {
            stage->step();
        } catch (...) {
            Log::CurrentException(stage->name);
        }
    }
    _stageSnapshots[depth].clear();
    --_stageDepth;
}

void Runtime::RunFrame() {
    const double now = _clock.Now();
    // A clock that steps back yields 0, never a negative delta.
    const float unscaled = static_cast<float>(std::max(0.0, now - _time.lastFrameReal));
    _time.lastFrameReal = now;
    ++_time.frameCount;
    // The first frame has no earlier one to measure from, so the time since construction is not
    // counted.
    _time.unscaledDelta = _time.frameCount == 1 ? 0.0f : unscaled;
    // The limit applies before the scale: a 0.5 second stall with a maximum of 0.1 and a scale of
    // 2 gives 0.2. `gameTime` advances by this value, `unscaledTime` by the full 0.5.
    _time.delta = std::min(_time.unscaledDelta, _time.maximumDelta) * _time.scale;
    // Moves a fifth of the way to the new delta: from 0.010 with a delta of 0.020 it becomes
    // 0.012. The second frame restarts from its own delta, as the first one's is 0.
    _time.smoothDelta = _time.frameCount <= 2
                            ? _time.delta
                            : _time.smoothDelta + (_time.delta - _time.smoothDelta) * kSmoothDeltaWeight;
    _time.gameTime += _time.delta;
    _time.unscaledTime += _time.unscaledDelta;

    RunStages(FrameStage::BeforeFrame);
    RunSceneOperations();
    RunFirstFrames();
    RunFixedSteps();
    RunHookList(FrameHook::Frame);
    RunTimedCalls();
    StepRoutines(RoutineWait::Kind::Frame);
    MainThread::RunPending();
    RunStages(FrameStage::BeforeLateFrame);
    RunHookList(FrameHook::LateFrame);
    RunStages(FrameStage::AfterLateFrame);
    RunHookList(FrameHook::EndOfFrame);
    StepRoutines(RoutineWait::Kind::EndOfFrame);
    // Comes after the last hooks, so an object destroyed without delay during the frame still gets
    // its late and end-of-frame calls.
    RunPendingDestroys(false);
    ReapRoutines();
    Collect();
}

void Runtime::SendPause(bool paused) {
    for (GameObject* object : LoadedObjects(false)) {
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            Component& component = *object->_components[i];
            // Tested just before each call, since an earlier component's hook may have switched
            // this one off.
            if (component._live)
                Guard(component, "OnPause", [&] { component.OnPause(paused); });
        }
    }
}

void Runtime::SendQuit() {
    for (GameObject* object : LoadedObjects(false)) {
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            Component& component = *object->_components[i];
            if (component._live)
                Guard(component, "OnQuit", [&] { component.OnQuit(); });
        }
    }
}

void Runtime::DestroyEverything() {
    _sceneOps.clear();
    _pendingDestroys.clear();
    // Destruction hooks may create new objects, so the scenes are swept again, but at most eight
    // times, lest hooks that keep creating objects hold up shutdown forever.
    for (int pass = 0; pass < 8 && !_objects.empty(); ++pass) {
        for (const auto& scene : _scenes)
            DestroyMany(RootIds(*scene));
        DestroyMany(RootIds(*_keptScene));
    }
    _timedCalls.clear();
    // Handles or other owners may keep a record alive after the list lets go; the mark makes
    // `IsRunning` answer false for it.
    for (const auto& record : _routines)
        record->stopped = true;
    _routines.clear();
    ReapRoutines();
    // What a suspended task still pins is never freed: its continuation may yet run.
    static auto* orphans = new std::vector<std::unique_ptr<Object>>();
    for (auto& object : _graveyard) {
        if (object->_pins > 0)
            orphans->push_back(std::move(object));
    }
    _graveyard.clear();
    for (auto& list : _hookLists)
        list.clear();
    _firstFrame.clear();
}

} // namespace engine
