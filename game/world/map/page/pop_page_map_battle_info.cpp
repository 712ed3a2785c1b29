/*
 * Shows the briefing of a map building's battle from the strings passed in the page's parameters.
 * Opening copies them into the bound properties, then blocks map input and suspends the bubble
 * manager's per-frame check; dismissal undoes both. The action button borrows the action of the
 * building dialog that is the current bubble, so that dialog has to outlive the briefing.
 */
#include "game/world/map/page/pop_page_map_battle_info.h"

#include "engine/scene/transform.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/world/map/camera/view_map_controller.h"
#include "game/world/map/page/view_map_dialog_common.h"

namespace ZarnGUI {

void PopPage_MapBattleInfo::OnBringIn() {
    _privateTitleProperty.SetValue(Param.TryGet<std::string>("title"));
    _privateBuildIconProperty.SetValue(Param.TryGet<std::string>("buildingIcon"));
    _privateIconProperty.SetValue(Param.TryGet<std::string>("icon"));
    _privateTargetTextProperty.SetValue(Param.TryGet<std::string>("targetStr"));
    _privateLevelProperty.SetValue(Param.TryGet<std::string>("level"));
    _privateTipsProperty.SetValue(Param.TryGet<std::string>("tipStr"));
    _privateBtnTxtProperty.SetValue(Param.TryGet<std::string>("btnTxt"));
    // An empty button text means the briefing offers no action, so no separate flag is passed.
    _privateHasActionProperty.SetValue(!_privateBtnTxtProperty.Value.empty());
    Zarn::ViewMapController::IgnoreFinger(true);
    if (Zarn::ViewMapController::Exist())
        Zarn::ViewMapController::Inst()->SetForbiddenCtrl(true);
    const bool boss = _privateIconProperty.Value.starts_with("Icon_Boss");
    _privateIconLocalPositionProperty.SetValue(boss ? engine::Vector3{0.0f, 25.0f, 0.0f} : engine::Vector3{});
    // Boss badges stand higher on their fortress than mission badges on a base.
    if (engine::Transform* icon = GetTransform().Find("Frame/Panel/Body/Building/Icon"))
        icon->SetLocalPosition(_privateIconLocalPositionProperty.Value);
    // Stays set until OnDismiss clears it, so the two must remain paired.
    BubbleManager::Inst()->DisableCheckEveryFrame = true;
}

void PopPage_MapBattleInfo::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    if (Zarn::ViewMapController::Exist()) {
        Zarn::ViewMapController::IgnoreFinger(false);
        Zarn::ViewMapController::Inst()->SetForbiddenCtrl(false);
    }
    if (BubbleManager::Exist()) {
        BubbleManager::Inst()->DisableCheckEveryFrame = false;
        // The tap that closed the briefing ends in this frame; it is no tap beside the mission's
        // dialog, which stays open for its attack button.
        BubbleManager::Inst()->DisableCheckThisFrame = true;
    }
}

void PopPage_MapBattleInfo::OnTapAttackBtn() {
    // Taken before Hide, so the lookup doesn't depend on what closing does to the current bubble.
    engine::Ref<AbstractBubble> bubble = BubbleManager::Exist() ? BubbleManager::Inst()->CurrentBubble : nullptr;
    Hide(true);
    // The cast gives null for no bubble or another kind of bubble; the tap then only closes the
    // briefing.
    if (auto* dialog = dynamic_cast<ViewMapDialog_Common*>(bubble.Get()); dialog && dialog->HasAction())
        dialog->OnTapAttackBtn();
}

} // namespace ZarnGUI
