/*
 * Places the sky from the camera's position, first on the opening frame and then late in every
 * frame. The terrain's height offset is read before the first placement and kept, so later frames
 * only do arithmetic on it. Without a camera the sky stays where it last was.
 */
#include "game/battle/world/sky_box_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/terrain/sky_dome.h"
#include "game/battle/world/world_camera.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

void SkyBoxController::Construct() {
    if (!skybox2)
        skybox2 = GetTransform().Find("Skybox2");
}

void SkyBoxController::OnFirstFrame() {
    // The dome no longer centres itself on the viewer: this controller places it.
    if (auto* dome = GetGameObject().GetComponent<engine::SkyDome>())
        dome->followViewer = false;
    RefreshSkyOffsetValue();
    Refresh();
}

void SkyBoxController::OnLateFrame() {
    Refresh();
}

void SkyBoxController::RefreshSkyOffsetValue() {
    // The sky lives in the terrain's own scene, which is named after the terrain.
    const std::string terrain = GetGameObject().GetScene().GetName();
    offset = CfgDataCollection::GetAppCfgData()->GetSkyOffset(terrain);
}

engine::Vector3 SkyBoxController::SkyPosition(const engine::Vector3& camera, float offset) {
    // Both cases meet at the threshold, so the sky never jumps. With offset 100, a camera at 2500
    // puts it at 100 + 0.3 * 1000 = 400.
    const float y = camera.y <= kClimbFrom ? offset : offset + kClimbShare * (camera.y - kClimbFrom);
    return {camera.x, y, camera.z};
}

void SkyBoxController::Refresh() {
    const engine::Camera* camera = WorldCamera::Current();
    if (camera == nullptr)
        return;
    position = SkyPosition(camera->Position(), static_cast<float>(offset));
    GetTransform().SetPosition(position);
    // The second argument is the camera's height above the sky's new position, so the position
    // must be settled first.
    if (auto* dome = GetGameObject().GetComponent<engine::SkyDome>())
        dome->FitWithin(camera->farClipPlane, camera->Position().y - position.y);
    // Handled after the sky has moved: a mirror that is its child has moved too, and only its
    // height is then overwritten.
    if (engine::Transform* mirror = skybox2.Get()) {
        const engine::Vector3 at = mirror->GetPosition();
        mirror->SetPosition({at.x, -position.y, at.z});
    }
}

} // namespace Zarn
