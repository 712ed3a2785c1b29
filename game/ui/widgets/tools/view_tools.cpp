/*
 * Gathers helpers for sound, the object tree, calls by name, text, web requests and camera
 * geometry. Most work directly on what they are given, but a few share state: the sound helpers
 * keep the volume and the listener between calls, and GetSides and GetWorldCorners both write
 * their result into mSides. A caller that needs two such results at once must copy the first.
 */
#include "game/ui/widgets/tools/view_tools.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/device/preferences.h"
#include "engine/input/clipboard.h"
#include "engine/math/random.h"
#include "engine/net/http_transport.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/members.h"
#include "engine/reflect/type_info.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "game/net/web_request_wrapper.h"

#include <cmath>

namespace Zarn {
namespace {

constexpr std::string_view kSoundKey = "Sound";

} // namespace

// The stored preference is read on the first call only; later calls return the remembered value.
// Full volume is the default when nothing is stored.
float ViewTools::GetSoundVolume() {
    if (!mLoaded) {
        mGlobalVolume = engine::Preferences::GetFloat(kSoundKey, 1.0f);
        mLoaded = true;
    }
    return mGlobalVolume;
}

void ViewTools::SetSoundVolume(float volume) {
    if (volume == mGlobalVolume)
        return;
    // Marks the volume as loaded, so that a later GetSoundVolume doesn't replace it with a read
    // from the preferences.
    mLoaded = true;
    mGlobalVolume = volume;
    engine::Preferences::SetFloat(kSoundKey, volume);
}

// Plays the clip at the global volume times the given one and returns the source used, or null
// when nothing is played. A product of 0.01 or less counts as silence: 0.5 times 0.01 gives 0.005,
// so no listener is even looked for.
engine::AudioSource* ViewTools::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch) {
    const float heard = GetSoundVolume() * volume;
    if (!clip || heard <= 0.01f)
        return nullptr;
    // The remembered listener is kept while it is active; the scene is searched only once it is
    // gone or switched off.
    if (!GetActive(mListener.Get())) {
        mListener = nullptr;
        for (engine::AudioListener* listener : engine::Object::FindObjectsOfType<engine::AudioListener>(false))
            if (GetActive(listener)) {
                mListener = listener;
                break;
            }
        // With no active listener in the scene, one is added to a camera's object; without a
        // camera the call ends at the check below.
        if (!mListener) {
            engine::Camera* camera = engine::Object::FindObjectOfType<engine::Camera>();
            if (camera != nullptr)
                mListener = &camera->GetGameObject().AddComponent<engine::AudioListener>();
        }
    }
    engine::AudioListener* listener = mListener.Get();
    // A listener that was just added has not been tested yet, and its camera's object may be
    // inactive.
    if (listener == nullptr || !listener->IsEnabled() || !listener->GetGameObject().IsActiveInHierarchy())
        return nullptr;
    // One source on the listener's object serves all clips played this way, so the pitch has to be
    // set again for each call.
    engine::AudioSource* source = listener->GetComponent<engine::AudioSource>();
    if (source == nullptr) {
        source = &listener->GetGameObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    source->pitch = pitch;
    source->PlayOneShot(clip, heard);
    return source;
}

bool ViewTools::GetActive(const engine::Component* component) {
    return component != nullptr && component->IsEnabled() && component->GetGameObject().IsActiveInHierarchy();
}

bool ViewTools::GetActive(const engine::GameObject* object) {
    return object != nullptr && object->IsActiveInHierarchy();
}

// In compatibility mode the children are switched on as well, level by level, but only where none
// of them is already active itself. One active child is taken as a deliberate state, and its
// siblings stay as they are.
void ViewTools::Activate(engine::Transform& transform, bool compatibilityMode) {
    transform.GetGameObject().SetActive(true);
    if (!compatibilityMode)
        return;
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        if (transform.GetChild(i).GetGameObject().IsActiveSelf())
            return;
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        Activate(transform.GetChild(i), true);
}

void ViewTools::SetActiveChildren(engine::GameObject& object, bool active) {
    engine::Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        if (active)
            Activate(transform.GetChild(i), false);
        else
            Deactivate(transform.GetChild(i));
    }
}

namespace {

// Local position, rotation and scale are reset after the parent is set, because they are relative
// to it. Only the child's own object takes the parent's layer; objects deeper in a prefab keep
// theirs, and SetLayer is the call that reaches them.
void PlaceUnder(engine::GameObject& child, engine::GameObject& parent) {
    engine::Transform& t = child.GetTransform();
    t.SetParent(&parent.GetTransform(), false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale({1, 1, 1});
    child.SetLayer(parent.GetLayer());
}

} // namespace

engine::GameObject& ViewTools::AddChild(engine::GameObject* parent, bool) {
    engine::GameObject& child = engine::GameObject::Create();
    if (parent != nullptr)
        PlaceUnder(child, *parent);
    return child;
}

engine::GameObject& ViewTools::AddChild(engine::GameObject* parent, const engine::GameObject& prefab) {
    engine::GameObject& child = engine::Object::Instantiate(prefab);
    if (parent != nullptr)
        PlaceUnder(child, *parent);
    return child;
}

// Changes all descendants but not the given transform's own object, which SetLayer handles first.
void ViewTools::SetChildLayer(engine::Transform& transform, int layer) {
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        engine::Transform& child = transform.GetChild(i);
        child.GetGameObject().SetLayer(layer);
        SetChildLayer(child, layer);
    }
}

void ViewTools::SetLayer(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    SetChildLayer(object.GetTransform(), layer);
}

engine::GameObject& ViewTools::GetRoot(engine::GameObject& object) {
    return object.GetTransform().GetRoot().GetGameObject();
}

// Walks up from the child, so any depth counts, and a transform counts as its own child.
bool ViewTools::IsChild(const engine::Transform* parent, const engine::Transform* child) {
    if (parent == nullptr || child == nullptr)
        return false;
    for (const engine::Transform* t = child; t != nullptr; t = t->GetParent())
        if (t == parent)
            return true;
    return false;
}

void ViewTools::Destroy(engine::Object* object) {
    if (object == nullptr)
        return;
    // Destruction waits until the end of the frame, so the object is detached first and its old
    // parent stops counting it at once. A component is destroyed without detaching its object.
    if (auto* go = dynamic_cast<engine::GameObject*>(object))
        go->GetTransform().SetParent(nullptr);
    engine::Object::Destroy(object);
}

void ViewTools::DestroyImmediate(engine::Object* object) {
    // A player build has no editor, so this destroys at the end of the frame.
    if (object != nullptr)
        engine::Object::Destroy(object);
}

// Finds the method through the component's runtime type and the number of arguments, 0 or 1. The
// result is false for an unregistered type, an unknown method or a static one; true means the
// method was invoked, and whatever it returned is dropped.
bool ViewTools::CallByName(engine::Component& component, std::string_view method, const engine::Value* argument) {
    const engine::TypeInfo* type = engine::Reflection::Find(std::type_index(typeid(component)));
    if (type == nullptr)
        return false;
    const std::size_t argCount = argument != nullptr ? 1 : 0;
    const engine::MethodInfo* info = type->FindMethod(method, argCount);
    if (info == nullptr || info->isStatic)
        return false;
    const engine::Value self(engine::BorrowObject(&component));
    if (argument != nullptr)
        engine::Members::Invoke(self, method, std::span<const engine::Value>(argument, 1));
    else
        engine::Members::Invoke(self, method);
    return true;
}

// Components without a matching method are passed over, since the result of CallByName is ignored.
void ViewTools::Broadcast(std::string_view method) {
    for (engine::Component* component : engine::Object::FindObjectsOfType<engine::Component>(false))
        if (component->GetGameObject().IsActiveInHierarchy())
            CallByName(*component, method, nullptr);
}

void ViewTools::Broadcast(std::string_view method, const engine::Value& argument) {
    for (engine::Component* component : engine::Object::FindObjectsOfType<engine::Component>(false))
        if (component->GetGameObject().IsActiveInHierarchy())
            CallByName(*component, method, &argument);
}

std::string ViewTools::GetHierarchy(const engine::GameObject* object) {
    if (object == nullptr)
        return {};
    std::string path = object->GetName();
    // Parents are put in front one at a time, so a Button in Page in Canvas reads
    // Canvas\Page\Button.
    for (const engine::Transform* t = object->GetTransform().GetParent(); t != nullptr; t = t->GetParent())
        path = t->GetGameObject().GetName() + "\\" + path;
    return path;
}

// Removes at most one prefix, and only at the start: UIFoo becomes Foo, while Zarn::UIFoo becomes
// UIFoo. Types without reflection data fall back to their short name.
std::string ViewTools::GetTypeName(std::type_index type) {
    const engine::TypeInfo* info = engine::Reflection::Find(type);
    std::string name = info != nullptr ? info->fullName : engine::Value::ShortTypeName(type);
    if (name.starts_with("UI"))
        return name.substr(2);
    // The program's own namespaces are what the name is read without.
    for (std::string_view prefix : {"engine::", "Zarn::"})
        if (name.starts_with(prefix))
            return name.substr(prefix.size());
    return name;
}

std::string ViewTools::GetTypeName(const engine::Object* object) {
    return object != nullptr ? GetTypeName(std::type_index(typeid(*object))) : "Null";
}

std::string ViewTools::GetFuncName(const engine::Object* object, std::string_view method) {
    if (object == nullptr)
        return "<null>";
    const engine::TypeInfo* info = engine::Reflection::Find(std::type_index(typeid(*object)));
    std::string name = info != nullptr ? info->fullName : engine::Value::ShortTypeName(typeid(*object));
    // Keeps what follows the last slash, unless that slash is the first character. A type named
    // A/B with method Go gives B/Go.
    if (const auto slash = name.rfind('/'); slash != std::string::npos && slash != 0)
        name = name.substr(slash + 1);
    if (method.empty())
        return name;
    return name + "/" + std::string(method);
}

// Accepts the bounds in either order and passes max + 1 as the upper bound so that max itself can
// come out: (6, 1) asks for Range(1, 7).
int ViewTools::RandomRange(int min, int max) {
    if (min == max)
        return min;
    if (max < min)
        std::swap(min, max);
    return engine::Random::Shared().Range(min, max + 1);
}

engine::Vector3 ViewTools::Round(engine::Vector3 v) {
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4.
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

// Multiplies the colour by its alpha and keeps the alpha: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0,
// 0.5). An opaque colour would not change, so it is returned directly.
engine::Color ViewTools::ApplyPMA(engine::Color c) {
    if (c.a == 1.0f)
        return c;
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

std::string ViewTools::GetClipboard() {
    return engine::Clipboard::GetText();
}
void ViewTools::SetClipboard(std::string_view text) {
    engine::Clipboard::SetText(text);
}

float ViewTools::GetPreferredHeightOnWidth(const engine::Text& text, float width) {
    auto& element = const_cast<engine::Text&>(text);
    const engine::TextGenerationSettings settings = element.GetGenerationSettings({width, 0});
    const float ppu = element.PixelsPerUnit();
    // The generator's height is divided by the pixels per unit, so 60 at 2 pixels per unit gives
    // 30; a ratio of 0 or less counts as 1.
    return element.CachedTextGeneratorForLayout().GetPreferredHeight(element.GetText(), settings) /
           (ppu > 0 ? ppu : 1.0f);
}

// Sends a form POST when there are fields; a null or empty form leaves the request's default
// method and no body. The empty result covers only exceptions thrown before Send returns, which
// are logged; later failures belong to the task.
std::optional<engine::Task<engine::HttpResponse>> ViewTools::OpenURL(const std::string& url,
                                                                     const engine::ValueDict* form) {
    try {
        engine::HttpRequest request;
        request.url = url;
        if (form != nullptr && form->Count() > 0) {
            std::vector<std::pair<std::string, std::string>> fields;
            for (const auto& [name, value] : *form)
                fields.emplace_back(name, value.ToString());
            request.method = "POST";
            request.body = WebRequestWrapper::FormBody(fields);
            request.contentType = WebRequestWrapper::kFormContentType;
        }
        return engine::HttpTransport::Default().Send(std::move(request));
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        return std::nullopt;
    }
}

engine::Vector2 ViewTools::GetScreenSize() {
    return {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
}

namespace {

float MidDepth(const engine::Camera& camera) {
    return (camera.nearClipPlane + camera.farClipPlane) * 0.5f;
}

} // namespace

const std::array<engine::Vector3, 4>& ViewTools::GetSides(const engine::Camera& camera) {
    return GetSides(camera, MidDepth(camera));
}

// Fills the middles of the left, top, right and bottom sides, in that order, at the given depth.
// The size comes from orthographicSize: with 5, a 1920 by 1080 screen and a full camera rect, the
// left side lies about 8.89 units from the centre and the top 5.
const std::array<engine::Vector3, 4>& ViewTools::GetSides(const engine::Camera& camera, float depth,
                                                          const engine::Transform* relativeTo) {
    const float os = camera.orthographicSize;
    const engine::Vector2 screen = GetScreenSize();
    const float aspect = (screen.x / screen.y) * (camera.rect.width / camera.rect.height);
    const engine::Transform& t = camera.GetTransform();
    const engine::Quaternion r = t.GetRotation();
    const engine::Vector3 p = t.GetPosition();
    mSides[0] = p + r * engine::Vector3{-os * aspect, 0, depth};
    mSides[1] = p + r * engine::Vector3{0, os, depth};
    mSides[2] = p + r * engine::Vector3{os * aspect, 0, depth};
    mSides[3] = p + r * engine::Vector3{0, -os, depth};
    if (relativeTo != nullptr)
        for (engine::Vector3& side : mSides)
            side = relativeTo->InverseTransformPoint(side);
    // Applied after the conversion, so the gaps are in relativeTo's units when it is given. They
    // pull in the left, right and bottom sides; the top stays.
    mSides[0].x += gap.x;
    mSides[2].x -= gap.y;
    mSides[3].y += gap.z;
    return mSides;
}

const std::array<engine::Vector3, 4>& ViewTools::GetWorldCorners(const engine::Camera& camera) {
    return GetWorldCorners(camera, MidDepth(camera));
}

const std::array<engine::Vector3, 4>& ViewTools::GetWorldCorners(const engine::Camera& camera, float depth,
                                                                 const engine::Transform* relativeTo) {
    // Bottom left, top left, top right, bottom right. Unlike GetSides, the gaps are not applied
    // here.
    const std::array<engine::Vector2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        mSides[i] = camera.ViewportToWorldPoint({corners[i].x, corners[i].y, depth});
        if (relativeTo != nullptr)
            mSides[i] = relativeTo->InverseTransformPoint(mSides[i]);
    }
    return mSides;
}

// Shrinks the rectangle by the same gaps. With gaps (10, 20, 30), a rectangle at (0, 0) of 100 by
// 100 becomes one at (10, 30) of 70 by 70, and its far vertical edge stays at 100.
void ViewTools::Modify(engine::Rect& rect) {
    rect.x += gap.x;
    rect.y += gap.z;
    rect.width -= gap.x + gap.y;
    rect.height -= gap.z;
}

} // namespace Zarn
