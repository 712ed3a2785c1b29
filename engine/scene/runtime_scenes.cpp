/*
 * Builds scenes with functions registered by name and gives each load a new handle, so loading one
 * name twice makes two scenes. LoadScene and UnloadScene do the work at once; the asynchronous
 * forms only queue a request, which RunSceneOperations later passes to those same two methods. The
 * kept scene lives outside _scenes: FindScene finds it, but it can be neither unloaded nor made
 * active.
 */
#include "engine/scene/runtime.h"

#include "engine/base/log.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <map>

// The runtime's scene half: registered builders, loads (single, additive, asynchronous) and unloads.
namespace engine {

namespace {

std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    // Created on first use and never deleted, so scenes can be registered from static initializers
    // in any order. The transparent comparison lets a string_view be looked up without building a
    // string.
    static auto* builders = new std::map<std::string, SceneBuilder, std::less<>>();
    return *builders;
}

} // namespace

void SceneManager::Register(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    Builders()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Builders().contains(name);
}

bool SceneManager::Unregister(std::string_view name) {
    const auto it = Builders().find(name);
    if (it == Builders().end())
        return false;
    Builders().erase(it);
    return true;
}

SceneData& Runtime::NewScene(std::string name) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = _nextSceneHandle++;
    scene->name = std::move(name);
    _scenes.push_back(std::move(scene));
    // The scene sits behind its own pointer, so this reference survives growth of _scenes.
    return *_scenes.back();
}

SceneData* Runtime::FindScene(int handle) {
    if (handle == _keptScene->handle)
        return _keptScene.get();
    for (const auto& scene : _scenes) {
        if (scene->handle == handle)
            return scene.get();
    }
    return nullptr;
}

SceneData& Runtime::ActiveScene() {
    SceneData* scene = FindScene(_activeScene);
    if (scene == nullptr) {
        // The active scene was unloaded: the earliest loaded one takes over.
        scene = _scenes.empty() ? &NewScene("") : _scenes.front().get();
        _activeScene = scene->handle;
    }
    return *scene;
}

void Runtime::SetActiveScene(int handle) {
    // Unknown handles and the kept scene are ignored without an error; callers compare the active
    // handle afterwards to learn the outcome.
    if (handle == _activeScene || FindScene(handle) == nullptr || handle == _keptScene->handle)
        return;
    _activeScene = handle;
}

void Runtime::BuildScene(SceneData& scene, std::string_view name) {
    const int previousActive = _activeScene;
    // The scene is active only while its builder runs. The previous choice is put back even after
    // an exception, so an active scene set by the builder does not last.
    _activeScene = scene.handle;
    try {
        auto builder = Builders().find(name);
        builder->second(Scene(scene.handle));
    } catch (...) {
        // A failed build is logged and the scene stays loaded with whatever was made so far.
        Log::CurrentException("building the scene " + std::string(name));
    }
    _activeScene = previousActive;
}

const std::string* Runtime::UnloadedSceneName(int handle) const {
    const auto found = _unloadedSceneNames.find(handle);
    return found != _unloadedSceneNames.end() ? &found->second : nullptr;
}

Scene Runtime::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!SceneManager::IsRegistered(name))
        throw ArgumentError("The scene '" + std::string(name) + "' is not registered.");
    std::vector<int> previous;
    if (mode == LoadSceneMode::Single) {
        for (const auto& scene : _scenes)
            previous.push_back(scene->handle);
    }
    // The new scene must exist before the old ones go, because UnloadScene refuses to remove the
    // last one.
    SceneData& scene = NewScene(std::string(name));
    const int handle = scene.handle;
    // The old scenes go before the new one is built, as it replaces them.
    if (mode == LoadSceneMode::Single)
        SetActiveScene(handle);
    for (int old : previous)
        UnloadScene(old);
    // Hooks and listeners run during the unloads and may have removed the new scene, so it is
    // looked up again by handle.
    if (SceneData* data = FindScene(handle))
        BuildScene(*data, name);
    sceneLoaded.Invoke(Scene(handle), mode);
    return Scene(handle);
}

bool Runtime::UnloadScene(int handle) {
    SceneData* scene = FindScene(handle);
    if (scene == nullptr || scene == _keptScene.get() || _scenes.size() <= 1)
        return false;
    while (!scene->roots.empty()) // hooks may create objects in the scene being unloaded
        DestroyMany(RootIds(*scene));
    // The erase below frees the SceneData, so the handle and name are taken out first.
    const Scene unloaded(handle);
    // Listeners of the unload still ask which scene it was.
    _unloadedSceneNames[handle] = scene->name;
    std::erase_if(_scenes, [&](const auto& data) { return data->handle == handle; });
    if (_activeScene == handle)
        SetActiveScene(_scenes.front()->handle);
    sceneUnloaded.Invoke(unloaded);
    return true;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!SceneManager::IsRegistered(name))
        throw ArgumentError("The scene '" + std::string(name) + "' is not registered.");
    auto operation = std::make_shared<AsyncOperation>();
    // An unload handle of 0 marks a load; real handles start at 1.
    _sceneOps.push_back({operation, std::string(name), mode, 0, _time.frameCount});
    return operation;
}

std::shared_ptr<AsyncOperation> Runtime::UnloadSceneAsync(int handle) {
    if (FindScene(handle) == nullptr || handle == _keptScene->handle)
        return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    _sceneOps.push_back({operation, {}, LoadSceneMode::Single, handle, _time.frameCount});
    return operation;
}

void Runtime::RunSceneOperations() {
    // One operation finishes per frame, in request order, each at least a frame after its request.
    if (_sceneOps.empty())
        return;
    PendingSceneOp& next = _sceneOps.front();
    // A request made in frame 10 is first looked at in frame 11.
    if (next.requestedFrame >= _time.frameCount)
        return;
    next.operation->_progress = 0.9f;
    // An operation whose activation is held back stays at the front, and those behind it wait too.
    if (!next.operation->AllowSceneActivation)
        return;
    // Taken out of the queue before it runs, because the load or unload may queue more operations
    // and move the vector's storage.
    PendingSceneOp op = std::move(next);
    _sceneOps.erase(_sceneOps.begin());
    if (op.unloadHandle != 0)
        UnloadScene(op.unloadHandle);
    else
        LoadScene(op.name, op.mode);
    // Progress and the done flag are set first, so listeners of Completed see a finished
    // operation.
    op.operation->_progress = 1.0f;
    op.operation->_done = true;
    op.operation->Completed.Invoke(*op.operation);
}

} // namespace engine
