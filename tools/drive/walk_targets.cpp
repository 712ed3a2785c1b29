#include "tools/drive/walk_targets.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "tools/drive/walk_driver.h"

#include <fmt/format.h>

#include <vector>

namespace walks {

namespace {

engine::GameObject* HitAt(engine::Vector2 point) {
    engine::EventSystem* system = engine::EventSystem::Current();
    if (system == nullptr)
        return nullptr;
    engine::PointerEventData data;
    data.position = point;
    std::vector<engine::RaycastResult> results;
    system->RaycastAll(data, results);
    return results.empty() ? nullptr : results.front().gameObject.Get();
}

bool OnScreen(engine::Vector2 point) {
    const engine::Input& input = engine::Input::Main();
    return point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(input.ScreenWidth()) &&
           point.y < static_cast<float>(input.ScreenHeight());
}

bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const engine::Transform* node = &object.GetTransform(); node != nullptr; node = node->GetParent())
        if (&node->GetGameObject() == &ancestor)
            return true;
    return false;
}

std::string Describe(const engine::GameObject& object) {
    return object.GetTransform().GetPath();
}

/// The first object, in scene order and hidden ones included, whose path is `path` or ends with
/// it: a walk names hidden objects too, to check that they are hidden.
/// A path that starts with '/' names a root.
engine::GameObject* FindByPath(const engine::Transform& node, std::string_view path, bool anchored) {
    const std::string own = node.GetPath();
    if (own == path ||
        (!anchored && own.size() > path.size() && own.ends_with(path) && own[own.size() - path.size() - 1] == '/'))
        return &node.GetGameObject();
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (engine::GameObject* found = FindByPath(node.GetChild(i), path, anchored))
            return found;
    return nullptr;
}

} // namespace

WalkTarget WalkTargets::Find(std::string_view pathOrText) {
    const bool anchored = pathOrText.starts_with('/');
    const std::string_view path = anchored ? pathOrText.substr(1) : pathOrText;
    for (const auto& root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (engine::GameObject* object = root ? FindByPath(root->GetTransform(), path, anchored) : nullptr)
            return {object, false};
    // Then the other loaded scenes (a battle's scene beside its terrain) and the objects kept
    // across loads (the managers that outlive a scene).
    for (engine::Transform* root : engine::Object::FindObjectsOfType<engine::Transform>(true))
        if (root->GetParent() == nullptr)
            if (engine::GameObject* object = FindByPath(*root, path, anchored))
                return {object, false};
    std::vector<engine::Text*> labels;
    for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>())
        if (text->GetText() == pathOrText)
            labels.push_back(text);
    if (labels.size() > 1)
        throw WalkFailure(fmt::format("\"{}\" is the text of {} labels ({} and {}); name one by its path", pathOrText,
                                      labels.size(), Describe(labels[0]->GetGameObject()),
                                      Describe(labels[1]->GetGameObject())));
    if (labels.empty())
        return {};
    return {&labels[0]->GetGameObject(), true};
}

WalkTarget WalkTargets::Get(std::string_view pathOrText) {
    WalkTarget target = Find(pathOrText);
    if (target.object == nullptr)
        throw WalkFailure(fmt::format("nothing on screen has the path or text \"{}\"", pathOrText));
    return target;
}

engine::Vector2 WalkTargets::ScreenCentre(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr)
        throw WalkFailure(fmt::format("{} has no rectangle on screen", Describe(object)));
    const auto corners = rect->GetWorldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Camera* camera = nullptr;
    if (auto* canvas = object.GetComponentInParent<engine::Canvas>()) {
        engine::Canvas& root = canvas->GetRootCanvas();
        if (root.renderMode != engine::RenderMode::ScreenSpaceOverlay)
            camera = root.worldCamera.Get();
    }
    return engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
}

void WalkTargets::CheckHit(const WalkTarget& target, engine::Vector2 point, std::string_view name) {
    if (!target.object->IsActiveInHierarchy())
        throw WalkFailure(fmt::format("cannot tap \"{}\": {} is hidden", name, Describe(*target.object)));
    engine::EventSystem* system = engine::EventSystem::Current();
    if (system == nullptr)
        throw WalkFailure(fmt::format("cannot tap \"{}\": there is no event system", name));
    engine::PointerEventData data;
    data.position = point;
    std::vector<engine::RaycastResult> results;
    system->RaycastAll(data, results);
    const engine::GameObject* hit = results.empty() ? nullptr : results.front().gameObject.Get();
    if (hit == nullptr)
        throw WalkFailure(
            fmt::format("cannot tap \"{}\": nothing takes a tap at ({:.0f}, {:.0f})", name, point.x, point.y));
    const bool reaches = IsWithin(*hit, *target.object) || (target.byText && IsWithin(*target.object, *hit));
    if (!reaches)
        throw WalkFailure(fmt::format("cannot tap \"{}\": at ({:.0f}, {:.0f}) the tap reaches {}, which covers it",
                                      name, point.x, point.y, Describe(*hit)));
}

std::vector<WalkTargets::Tappable> WalkTargets::Tappables() {
    std::vector<Tappable> found;
    const std::vector<engine::Selectable*> controls = engine::Selectable::AllSelectables();
    for (engine::Selectable* control : controls) {
        engine::GameObject& object = control->GetGameObject();
        if (!object.IsActiveInHierarchy() || !control->IsInteractableInHierarchy() ||
            object.GetComponent<engine::RectTransform>() == nullptr)
            continue;
        const engine::Vector2 point = ScreenCentre(object);
        // A control scrolled or slid off the screen still takes a ray there, but no finger.
        if (!OnScreen(point))
            continue;
        const engine::GameObject* hit = HitAt(point);
        if (hit != nullptr && IsWithin(*hit, object))
            found.push_back({Describe(object), point});
    }
    return found;
}

} // namespace walks
