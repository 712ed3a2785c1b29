#pragma once

#include "engine/base/event.h"
#include "engine/scene/ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene, named by a handle that stays unique for the run. A handle whose scene was
/// unloaded reads as not valid, and keeps its name (the unload's listeners read it).
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : _handle(handle) {}

    int Handle() const { return _handle; }
    bool IsValid() const;
    bool IsLoaded() const;
    /// The name it was loaded by; empty when not valid.
    const std::string& GetName() const;
    std::vector<Ref<GameObject>> GetRootGameObjects() const;
    std::size_t RootCount() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    int _handle = 0;
};

enum class LoadSceneMode : unsigned char { Single, Additive };

/// A scene load or unload in progress. It completes on a later frame; `Progress` runs from 0 to
/// 1 and stops at 0.9 while `AllowSceneActivation` is false.
class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    float Progress() const { return _progress; }
    bool AllowSceneActivation = true;
    /// Raised once, when the operation completes.
    Event<AsyncOperation&> Completed;

private:
    friend class Runtime;
    bool _done = false;
    float _progress = 0.0f;
};

/// Builds a scene's objects. Scenes are registered by name; the content pipeline's loader will
/// register its own builder for the packed XML scenes.
using SceneBuilder = std::function<void(Scene)>;

/// Loads and unloads scenes, and keeps the objects marked to survive scene loads in a scene of
/// their own. New objects go into the active scene, which is the latest scene loaded singly (or
/// set with `SetActiveScene`).
class SceneManager {
public:
    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    /// Forgets a scene's builder (loaded copies stay); false when none was registered.
    static bool Unregister(std::string_view name);

    /// Loads at once. Single mode first destroys every loaded scene's objects (but not those
    /// kept across loads). Throws `ArgumentError` for an unknown name.
    static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads on a later frame.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    /// Destroys the scene's objects; false when it is not loaded, or is the last loaded scene.
    static bool UnloadScene(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    /// The first loaded scene with this name (not valid when none).
    static Scene GetSceneByName(std::string_view name);
    static std::size_t SceneCount();

    static Event<Scene, LoadSceneMode>& SceneLoaded();
    static Event<Scene>& SceneUnloaded();
};

} // namespace engine
