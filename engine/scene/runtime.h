#pragma once

// The runtime's state behind the public scene API: object ownership, hook lists, scenes,
// routines, timed calls, destruction and time. Only engine/scene's own sources include this.

#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct ObjectTable::RemapTable {
    static std::uint64_t Key(ObjectId id) { return (std::uint64_t(id.slot) << 32) | id.generation; }
    std::unordered_map<std::uint64_t, ObjectId> ids;
};

/// While it lives, copies of references and delegates that name objects of the original
/// hierarchy name the matching clones instead.
class CloneScope {
public:
    CloneScope() : _previous(ObjectTable::_remap) { ObjectTable::_remap = &_table; }
    ~CloneScope() {
        ObjectTable::_remap = _previous;
        // Ids reserved for components that could not be copied are handed back.
        for (const auto& entry : _table.ids) {
            if (ObjectTable::Resolve(entry.second) == nullptr)
                ObjectTable::Release(entry.second);
        }
    }
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    ObjectId Map(ObjectId original) {
        const ObjectId reserved = ObjectTable::Reserve();
        _table.ids[ObjectTable::RemapTable::Key(original)] = reserved;
        return reserved;
    }

private:
    ObjectTable::RemapTable _table;
    ObjectTable::RemapTable* _previous;
};

struct SceneData {
    int handle = 0;
    std::string name;
    std::vector<GameObject*> roots;
};

struct TimeState {
    double startReal = 0.0;
    double lastFrameReal = 0.0;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float smoothDelta = 0.0f;
    float fixedDelta = 0.02f;
    float maximumDelta = 1.0f / 3.0f;
    float scale = 1.0f;
    std::int64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

class Runtime {
public:
    explicit Runtime(Clock& clock);
    ~Runtime();

    /// The running engine's runtime; throws `InvalidOperationError` when no engine runs.
    static Runtime& Get();
    static Runtime* TryGet() { return _current; }

    Clock& GetClock() const { return _clock; }
    TimeState& Time() { return _time; }

    // Objects
    GameObject& CreateObject(std::string name, Transform* parent);
    void Attach(GameObject& object, std::unique_ptr<Component> component);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void RequestDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void KeepAcrossLoads(Object* object);
    GameObject& Clone(const GameObject& original, Transform* parent);
    std::vector<GameObject*> LoadedObjects(bool includeInactive) const;
    /// Called when an object's parent changes: moves it between root lists and refreshes activity.
    void OnParentChanged(GameObject& object, Transform* oldParent, int siblingIndex);

    // Scenes
    SceneData* FindScene(int handle);
    /// The name a scene had, also after it was unloaded; empty for a handle never used.
    const std::string* UnloadedSceneName(int handle) const;
    SceneData& ActiveScene();
    void SetActiveScene(int handle);
    Scene LoadScene(std::string_view name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    bool UnloadScene(int handle);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int handle);
    const std::vector<std::unique_ptr<SceneData>>& Scenes() const { return _scenes; }
    SceneData& KeptScene() { return *_keptScene; }
    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;

    // Routines and timed calls
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    /// Starts a child routine for `parent`'s wait; null when it ended in its first step.
    std::shared_ptr<RoutineRecord> StartChild(RoutineRecord& parent, Routine routine);
    void StopRoutine(Component& owner, const std::shared_ptr<RoutineRecord>& record);
    void StopRoutines(Component& owner);
    void AddTimedCall(Component& owner, std::string name, float delay, float rate, bool repeating,
                      std::function<void()> call);
    void CancelTimedCalls(const Component& owner, std::string_view name, bool all);
    bool HasTimedCall(const Component& owner, std::string_view name, bool any) const;

    // Frame
    int AddStage(std::string name, FrameStage where, std::function<void()> step);
    void RemoveStage(int id);
    void RunFrame();
    void SendPause(bool paused);
    void SendQuit();
    void DestroyEverything();

    /// Runs `call`, logging an exception with the object, component and hook it came from.
    template <typename F>
    static void Guard(const Component& component, const char* hook, F&& call) {
        try {
            call();
        } catch (...) {
            LogHookException(component, hook);
        }
    }
    static void LogHookException(const Component& component, const char* hook);

private:
    struct TimedCall {
        ObjectId owner;
        std::string name;
        double due = 0.0;
        float rate = 0.0f;
        bool repeating = false;
        bool cancelled = false;
        std::function<void()> call;
    };
    struct PendingDestroy {
        ObjectId id;
        double due = 0.0;
    };
    struct Stage {
        int id = 0;
        std::string name;
        FrameStage where = FrameStage::AfterLateFrame;
        std::function<void()> step;
    };
    struct PendingSceneOp {
        std::shared_ptr<AsyncOperation> operation;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        int unloadHandle = 0;
        std::int64_t requestedFrame = 0;
    };

    void Activate(Component& component);
    void Deactivate(Component& component);
    void RefreshActivity(GameObject& object);
    void AddToHookLists(Component& component);
    void RemoveFromHookLists(Component& component);
    void RunHookList(FrameHook hook);
    void CompactHookList(FrameHook hook);
    void DestroyComponentNow(Component& component);
    void DestroyObjectNow(GameObject& object);
    void RemoveFromScene(GameObject& object);
    /// Destroys these objects at once, compacting root lists once at the end.
    void DestroyMany(const std::vector<ObjectId>& ids);
    static std::vector<ObjectId> RootIds(const SceneData& scene);
    void FinishComponent(Component& component);
    void RunFirstFrames();
    void RunFixedSteps();
    void RunTimedCalls();
    void StepRoutines(RoutineWait::Kind phase);
    bool ResumeRoutine(const std::shared_ptr<RoutineRecord>& record);
    bool WaitIsOver(RoutineRecord& record, RoutineWait::Kind phase);
    void ReapRoutines();
    void RunPendingDestroys(bool all);
    void RunSceneOperations();
    void RunStages(FrameStage where);
    void Collect();
    SceneData& NewScene(std::string name);
    void BuildScene(SceneData& scene, std::string_view name);

    Clock& _clock;
    TimeState _time;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _hookLists[kFrameHookCount];
    bool _hookListDirty[kFrameHookCount] = {};
    std::vector<ObjectId> _firstFrame;
    std::vector<PendingDestroy> _pendingDestroys;
    std::vector<std::unique_ptr<Object>> _graveyard;
    std::vector<std::shared_ptr<RoutineRecord>> _routines;
    std::vector<std::shared_ptr<RoutineRecord>> _routineSnapshot;
    std::vector<TimedCall> _timedCalls;
    std::vector<std::unique_ptr<SceneData>> _scenes;
    std::unique_ptr<SceneData> _keptScene;
    std::map<int, std::string> _unloadedSceneNames;
    std::vector<PendingSceneOp> _sceneOps;
    // Shared, so that a frame's snapshot of the stages keeps each one alive while it runs; the
    // snapshots are kept (one per nesting depth) so that a frame allocates none.
    std::vector<std::shared_ptr<Stage>> _stages;
    std::vector<std::vector<std::shared_ptr<Stage>>> _stageSnapshots;
    std::size_t _stageDepth = 0;
    int _nextStageId = 1;
    std::vector<int> _scenesToCompact;
    int _destroyBatch = 0;
    int _activeScene = 0;
    int _nextSceneHandle = 1;

    static inline Runtime* _current = nullptr;
};

} // namespace engine
