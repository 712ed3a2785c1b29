/*
 * Turns a cloud sprite towards the camera and sets its opacity from the squared distance between
 * them. The first frame finds the sprite and its manager, copies the manager's colour and gives
 * the parent a random twist. Later frames recompute rotation and alpha, but only once the
 * battlefield is loaded and while the sprite is visible.
 */
#include "game/battle/world/cloud_controller.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/world/cloud_manager.h"
#include "game/battle/world/world_camera.h"

#include <algorithm>

namespace Zarn {

// Distances are compared squared, so the fades are not linear in plain units: at 250 units the
// result is 62500 / 250000 = 0.25, and at 2500 units it is 1 - 2250000 / 5000000 = 0.55.
float CloudController::AlphaAt(float d) {
    if (d > ShowDis)
        return 0.0f;
    if (d > StandDis)
        return 1.0f - (d - StandDis) / (ShowDis - StandDis);
    if (d > UnShowDis)
        return 1.0f;
    return d / UnShowDis;
}

// Only empty references are filled, so parts assigned beforehand are kept.
void CloudController::FindParts() {
    if (!CloudSprite)
        CloudSprite = GetGameObject().GetComponent<engine::SpriteRenderer>();
    if (!Manager)
        Manager = GetGameObject().GetComponentInParent<CloudManager>();
}

void CloudController::OnFirstFrame() {
    FindParts();
    if (const CloudManager* manager = Manager.Get())
        _color = manager->CloudColor;
    // The cloud starts transparent, so it does not show at full strength before its first distance
    // is known.
    _color.a = 0.0f;
    if (engine::SpriteRenderer* sprite = CloudSprite.Get())
        sprite->color = _color;
    // The twist comes from the scenery's own stream: drawing it from the shared source would move
    // every random choice of the battle after it, so the same seed would fight another battle.
    static engine::Random twists;
    if (engine::Transform* parent = GetTransform().GetParent())
        parent->Rotate({0.0f, 0.0f, twists.Range(0.0f, 360.0f)});
}

void CloudController::OnFrame() {
    engine::SpriteRenderer* sprite = CloudSprite.Get();
    // Without a room manager there is no loading to wait for, so the battlefield counts as loaded.
    const bool loaded = !GameRoomMgr::Exist() || GameRoomMgr::Inst()->FinishLoadBattlefield;
    if (!loaded || sprite == nullptr || !sprite->IsVisible())
        return;
    const engine::Camera* camera = WorldCamera::Current();
    if (camera == nullptr)
        return;
    _position = camera->Position();
    const engine::Vector3 at = GetTransform().GetPosition();
    const engine::Vector3 away = at - _position;
    _distance = away.SqrMagnitude();
    // A camera exactly at the cloud gives a zero vector, which has no direction to look along; the
    // old rotation then stays.
    if (_distance > 0.0f)
        GetTransform().SetRotation(engine::Quaternion::LookRotation(away));
    _alpha = AlphaAt(_distance);
    if (sprite->IsEnabled()) {
        engine::Color colour = _color;
        colour.a = MaxAlpha * std::clamp(_alpha, 0.0f, 1.0f);
        sprite->color = colour;
    }
}

} // namespace Zarn
