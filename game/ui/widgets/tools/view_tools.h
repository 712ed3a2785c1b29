#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/net/http_request.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "engine/scene/transform.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {
class AudioClip;
class AudioListener;
class AudioSource;
class Camera;
class Component;
class Text;
} // namespace engine

namespace Zarn {

/// The UI's small static helpers: scene-object handling, messages and reflective calls over the
/// scene, one-shot sounds at the player's volume (the preference "Sound"), camera frustum sides
/// and corners with a screen gap, rounding, premultiplied alpha, the clipboard and the height a
/// text needs at a width. The camera results share one array that every call overwrites.
class ViewTools {
public:
    // Sound and settings.
    static float GetSoundVolume();
    static void SetSoundVolume(float volume);
    static bool GetFileAccess() { return true; }
    static engine::AudioSource* PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1.0f,
                                          float pitch = 1.0f);

    // Activation and hierarchy.
    static bool GetActive(const engine::Component* component);
    static bool IsActive(const engine::Component* component) { return GetActive(component); }
    static bool GetActive(const engine::GameObject* object);
    static void SetActive(engine::GameObject& object, bool active) { object.SetActive(active); }
    static void SetActiveSelf(engine::GameObject& object, bool active) { object.SetActive(active); }
    /// Activates the object; in compatibility mode also its children, when none of them is
    /// active itself, and theirs in turn.
    static void Activate(engine::Transform& transform, bool compatibilityMode = false);
    static void Deactivate(engine::Transform& transform) { transform.GetGameObject().SetActive(false); }
    static void SetActiveChildren(engine::GameObject& object, bool active);
    /// A new empty object under the parent, placed at its origin, unturned, unscaled, on its layer.
    static engine::GameObject& AddChild(engine::GameObject* parent, bool undo = false);
    static engine::GameObject& AddChild(engine::GameObject* parent, const engine::GameObject& prefab);
    template <typename T>
    static T& AddChild(engine::GameObject* parent, bool undo = false) {
        engine::GameObject& child = AddChild(parent, undo);
        child.SetName(GetTypeName(typeid(T)));
        return child.AddComponent<T>();
    }
    static void SetChildLayer(engine::Transform& transform, int layer);
    static void SetLayer(engine::GameObject& object, int layer);
    static engine::GameObject& GetRoot(engine::GameObject& object);
    template <typename T>
    static T* FindInParents(const engine::GameObject* object) {
        for (engine::Transform* t = object ? &object->GetTransform() : nullptr; t != nullptr; t = t->GetParent())
            if (T* found = t->GetGameObject().GetComponent<T>())
                return found;
        return nullptr;
    }
    template <typename T>
    static std::vector<T*> FindActive() {
        return engine::Object::FindObjectsOfType<T>(false);
    }
    static bool IsChild(const engine::Transform* parent, const engine::Transform* child);
    /// Detaches a scene object at once and destroys it at the end of the frame.
    static void Destroy(engine::Object* object);
    static void DestroyImmediate(engine::Object* object);
    /// Calls the named method, with the argument when given, on every component of every active
    /// object that has it.
    static void Broadcast(std::string_view method);
    static void Broadcast(std::string_view method, const engine::Value& argument);
    /// Calls the named method without arguments on every component T of the object that has it.
    template <typename T>
    static void Execute(engine::GameObject& object, std::string_view method) {
        for (T* component : object.GetComponents<T>())
            CallByName(*component, method, nullptr);
    }
    template <typename T>
    static void ExecuteAll(engine::GameObject& root, std::string_view method) {
        Execute<T>(root, method);
        for (std::size_t i = 0; i < root.GetTransform().ChildCount(); ++i)
            ExecuteAll<T>(root.GetTransform().GetChild(i).GetGameObject(), method);
    }

    // Text, names and numbers.
    static std::string GetHierarchy(const engine::GameObject* object);
    static std::string GetTypeName(std::type_index type);
    static std::string GetTypeName(const engine::Object* object);
    static std::string GetFuncName(const engine::Object* object, std::string_view method);
    static int RandomRange(int min, int max);
    static engine::Vector3 Round(engine::Vector3 v);
    static engine::Color ApplyPMA(engine::Color c);
    static std::string GetClipboard();
    static void SetClipboard(std::string_view text);
    static float GetPreferredHeightOnWidth(const engine::Text& text, float width);
    static engine::Vector2 GetScreenSize();
    /// Starts a web request for the address: a GET, or with `form` a form post of its fields (an
    /// empty form is a GET too). Nothing, with the error logged, when the request cannot be made.
    /// A page that hands a link to the player's browser uses `DeviceInfo::OpenUrl` instead.
    static std::optional<engine::Task<engine::HttpResponse>> OpenURL(const std::string& url,
                                                                     const engine::ValueDict* form = nullptr);

    // Camera geometry.
    static const std::array<engine::Vector3, 4>& GetSides(const engine::Camera& camera);
    static const std::array<engine::Vector3, 4>& GetSides(const engine::Camera& camera, float depth,
                                                          const engine::Transform* relativeTo = nullptr);
    static const std::array<engine::Vector3, 4>& GetWorldCorners(const engine::Camera& camera);
    static const std::array<engine::Vector3, 4>& GetWorldCorners(const engine::Camera& camera, float depth,
                                                                 const engine::Transform* relativeTo = nullptr);
    static engine::Vector3 GetGap() { return gap; }
    static engine::Vector3 SetGap(engine::Vector3 value) { return gap = value; }
    static void Modify(engine::Rect& rect);

private:
    static bool CallByName(engine::Component& component, std::string_view method, const engine::Value* argument);

    static inline engine::Ref<engine::AudioListener> mListener;
    static inline bool mLoaded = false;
    static inline float mGlobalVolume = 1.0f;
    static inline std::array<engine::Vector3, 4> mSides{};
    static inline engine::Vector3 gap{};
};

} // namespace Zarn
