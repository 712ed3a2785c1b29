/*
 * Finds which graphics of one canvas lie under a pointer. Enabled raycasters sit in a shared
 * registry that EventSystem::RaycastAll walks, calling Raycast on each active one. Raycast filters
 * the canvas's draw entries from cheap flags to clip, rectangle and the graphic's own test, then
 * appends the hits front first.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/math/matrix4x4.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

#include <algorithm>

namespace engine {

namespace {

// Holds plain pointers, so a raycaster must leave the list in OnDisabled before it is destroyed.
std::vector<GraphicRaycaster*>& Registry() {
    static std::vector<GraphicRaycaster*> all;
    return all;
}

} // namespace

Canvas* GraphicRaycaster::GetCanvas() const {
    return GetGameObject().GetComponent<Canvas>();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr || !canvas->IsActive())
        return;
    const Camera* camera = canvas->EventCamera();
    const Vector2 point = eventData.position;
    // A camera canvas only takes points inside its camera's pixel rectangle, given as x, y, width
    // and height. The far edges are excluded: with x 0 and width 800, 799 is inside and 800 is
    // not.
    if (camera != nullptr) {
        const auto rect = camera->PixelRect();
        if (point.x < rect[0] || point.y < rect[1] || point.x >= rect[0] + rect[2] || point.y >= rect[1] + rect[3])
            return;
    }
    const auto canvasPoint =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->GetRectTransform(), point, camera);
    const std::vector<Canvas::DrawEntry> entries = canvas->CollectDrawOrder();
    const int sortingOrder = canvas->GetRenderSortingOrder();
    std::vector<RaycastResult> found;
    for (const Canvas::DrawEntry& entry : entries) {
        Graphic* graphic = entry.graphic;
        if (graphic == nullptr || entry.clipped || !graphic->GetRaycastTarget() || graphic->GetDepth() < 0)
            continue;
        // Clip rectangles are compared in the canvas's local space. If the screen point could not
        // be converted to it, every entry with a clip is skipped.
        if (entry.clip && !(canvasPoint && entry.clip->Contains(*canvasPoint)))
            continue;
        const RectTransform& rect = graphic->GetRectTransform();
        if (!RectTransformUtility::RectangleContainsScreenPoint(rect, point, camera))
            continue;
        if (!graphic->Raycast(point, camera))
            continue;
        // Stays 0 without a camera, where the facing and behind-camera tests do not apply.
        float distance = 0.0f;
        if (camera != nullptr) {
            const Vector3 forward = camera->Forward();
            const Vector3 normal = rect.LocalToWorld().MultiplyVector({0, 0, 1});
            // A graphic faces the camera when its local z axis points the way the camera looks.
            // With forward (0, 0, 1), a graphic turned half round the y axis has normal (0, 0,
            // -1), the dot product is -1 and it is skipped; so is one seen exactly edge-on.
            if (ignoreReversedGraphics && Vector3::Dot(forward, normal) <= 0.0f)
                continue;
            // Measured along the view direction to the graphic's own position, not to the point
            // hit; negative means behind the camera.
            distance = Vector3::Dot(forward, rect.LocalToWorld().GetPosition() - camera->Position());
            if (distance < 0.0f)
                continue;
        }
        RaycastResult result;
        result.gameObject = Ref<GameObject>(graphic->GetGameObject());
        result.graphic = Ref<Graphic>(graphic);
        result.eventCamera = camera;
        result.sortingOrder = sortingOrder;
        result.depth = graphic->GetDepth();
        result.distance = distance;
        result.screenPosition = point;
        found.push_back(result);
    }
    std::sort(found.begin(), found.end(),
              [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    // Appends without clearing, because the caller collects the hits of several raycasters in one
    // list.
    results.insert(results.end(), found.begin(), found.end());
}

const std::vector<GraphicRaycaster*>& GraphicRaycaster::All() {
    return Registry();
}

void GraphicRaycaster::OnEnabled() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end())
        all.push_back(this);
}

void GraphicRaycaster::OnDisabled() {
    std::erase(Registry(), this);
}

} // namespace engine
