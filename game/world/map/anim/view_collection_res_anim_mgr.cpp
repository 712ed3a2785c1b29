/*
 * Shows a collected amount or a won mission on the map, both through Create, which picks the
 * reward tip when an icon is given and the win animation otherwise. The win path lowers a static
 * flag that the finish action raises again, and the map controller's return from battle waits on
 * it before showing a chest.
 */
#include "game/world/map/anim/view_collection_res_anim_mgr.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/core/text/number_text.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/ui/widgets/small/multi_tween_manager.h"
#include "game/world/map/views/map_building_pos_mgr.h"
#include "game/world/map/views/map_templates.h"

namespace Zarn {

void ViewCollectionResAnimMgr::CollectAt(const std::string& resourceType, std::int32_t amount,
                                         engine::Vector3 worldPosition) {
    Create(NumberText::Amount(amount), UIDataUtils::GetCostSprite(resourceType, true), worldPosition, nullptr);
}

void ViewCollectionResAnimMgr::DisplayMissionCompleteAnim(const std::string& posId) {
    engine::Vector3 position;
    if (MapBuildingPosMgr::Exist())
        MapBuildingPosMgr::Inst()->TryGetPos(posId, position);
    // Must come before Create, which may run the finish action at once; lowered afterwards, the
    // flag would stay false and the waiting routine would never go on.
    isMissionCompleteAnimFinished = false;
    Create({}, std::nullopt, position, engine::Delegate<void()>([] { isMissionCompleteAnimFinished = true; }));
    UnitsAudioHelper::PlayeUIClip("WinSound");
}

void ViewCollectionResAnimMgr::Create(const std::string& text, const std::optional<std::string>& icon,
                                      engine::Vector3 worldPosition, engine::Delegate<void()> onFinish) {
    if (icon) {
        ZarnGUI::TipsMgr::Inst()->CreateRewardTip(*icon, text, worldPosition, 0.0f, onFinish);
        return;
    }
    engine::GameObject* anim = MapTemplates::Instantiate("MapWinAnim", &GetTransform());
    MultiTweenManager* tweens = anim != nullptr ? anim->GetComponent<MultiTweenManager>() : nullptr;
    if (anim != nullptr) {
        anim->SetName("MapWinAnim");
        engine::Transform& t = anim->GetTransform();
        t.SetLocalScale({1.0f, 1.0f, 1.0f});
        t.SetLocalRotation({});
        t.SetPosition(worldPosition);
    }
    if (tweens == nullptr) {
        // Without its tweens the animation never ends on its own: finish now.
        if (onFinish)
            onFinish();
        return;
    }
    // Captures the action by value because the tweens end after this call has returned. It is set
    // before Play so that even an immediate end is reported.
    tweens->OnComplete = [onFinish] {
        if (onFinish)
            onFinish();
    };
    tweens->Play();
}

} // namespace Zarn
