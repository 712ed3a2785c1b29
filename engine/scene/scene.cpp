/*
 * Looks a scene up by its handle on every call, so a Scene kept after an unload becomes invalid
 * instead of pointing at freed data. Queries on a Scene give empty answers when no engine runs,
 * while the SceneManager functions go through Runtime::Get, which throws then.
 */
#include "engine/scene/scene.h"

#include "engine/scene/runtime.h"

namespace engine {

namespace {

// GetName returns a reference, so its empty answer needs storage that outlives the call.
const std::string kNoName;

const SceneData* Data(int handle) {
    Runtime* runtime = Runtime::TryGet();
    return runtime != nullptr ? runtime->FindScene(handle) : nullptr;
}

} // namespace

bool Scene::IsValid() const {
    return Data(_handle) != nullptr;
}
bool Scene::IsLoaded() const {
    return IsValid();
}

const std::string& Scene::GetName() const {
    // This reference lasts only as long as the scene stays loaded; copy the name to keep it
    // longer.
    if (const SceneData* data = Data(_handle))
        return data->name;
    const Runtime* runtime = Runtime::TryGet();
    const std::string* unloaded = runtime != nullptr ? runtime->UnloadedSceneName(_handle) : nullptr;
    return unloaded != nullptr ? *unloaded : kNoName;
}

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    std::vector<Ref<GameObject>> roots;
    if (const SceneData* data = Data(_handle)) {
        for (GameObject* root : data->roots) {
            // The list can still hold roots that are destroyed but not yet compacted away.
            if (Object::IsLive(root))
                roots.emplace_back(root);
        }
    }
    return roots;
}

std::size_t Scene::RootCount() const {
    const SceneData* data = Data(_handle);
    return data != nullptr ? data->roots.size() : 0;
}

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return Runtime::Get().LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Runtime::Get().LoadSceneAsync(name, mode);
}

bool SceneManager::UnloadScene(Scene scene) {
    return Runtime::Get().UnloadScene(scene.Handle());
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    return Runtime::Get().UnloadSceneAsync(scene.Handle());
}

Scene SceneManager::GetActiveScene() {
    return Scene(Runtime::Get().ActiveScene().handle);
}

bool SceneManager::SetActiveScene(Scene scene) {
    Runtime& runtime = Runtime::Get();
    runtime.SetActiveScene(scene.Handle());
    // True also when the scene was active already; false for an unknown handle.
    return runtime.ActiveScene().handle == scene.Handle();
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    // The earliest loaded scene wins when several share a name, and the kept scene is not
    // searched.
    for (const auto& scene : Runtime::Get().Scenes()) {
        if (scene->name == name)
            return Scene(scene->handle);
    }
    return {};
}

std::size_t SceneManager::SceneCount() {
    return Runtime::Get().Scenes().size();
}

Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() {
    return Runtime::Get().sceneLoaded;
}
Event<Scene>& SceneManager::SceneUnloaded() {
    return Runtime::Get().sceneUnloaded;
}

} // namespace engine
