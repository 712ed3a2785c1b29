#include "game/tutorial/hangar/hangar_guider_ui_ctl.h"

#include "engine/base/log.h"
#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/chests/battle_chest_profile.h"
#include "game/core/time/invoker.h"
#include "game/data/assets/loader.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/hangar/weapons/main_weapon.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/hangar/pop_page_hot_area_mask.h"
#include "game/tutorial/hangar/tutorial_click_item.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/map/camera/view_map_controller.h"
#include "game/world/map/map_building_profile.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

using Step = TutorialStep;

/// Angles turn the finger about the screen's normal: 0 points it rightwards from the left of its
/// control, -90 down from above, 180 leftwards from the right, 115 up from below right. They hold
/// where the finger hangs under its control; on the mask page it picks its side by where the
/// control stands on the screen.
const std::pair<Step, HangarGuiderUICtl::Target> kTargets[] = {
    {Step::KQ3_A01_WaitEnterMap, {"BaseParent/MainPage/Bottom/Btns/Map", -90}},
    {Step::KQ3_A03_WaitTapAttack, {"PopParent/MapDialog_Common/BKG/Btn", -90}},
    {Step::OpenChest_02, {"BaseParent/MapUIPage/Right/Chest", 0}},
    {Step::OpenChest_03, {HangarGuiderUICtl::kChestSlotPath, 115}},
    {Step::OpenChest_04, {"PopParent/PopPage_UnlockChest/Background/BKG/LockingState/Lock/Btn_OpenByKey", 115}},
    {Step::RefitPlane_02, {"BaseParent/MapUIPage/BackButton", 0}},
    {Step::RefitPlane_03, {"BaseParent/MainPage/Bottom/Btns/Alteration", -90}},
    {Step::RefitPlane_04,
     {"BaseParent/PopPage_Alteration/SubPage/Alteration_BlueprintPage/SubPage/PopPage_BlueprintPage/Scroll "
      "View/Viewport/Content/OwnedPlane/BlueprintItem_0",
      115}},
    {Step::RefitPlane_05, {"PopParent/PopPage_UpgradePlanePage/CenterButton_Green", 115}},
    {Step::UpgradeTech_02, {"BaseParent/MainPage/Bottom/Btns/Alteration", -90}},
    {Step::UpgradeTech_03, {"BaseParent/PopPage_Alteration/ButtonGroup/BKG1", -90}},
    {Step::UpgradeTech_04,
     {"BaseParent/PopPage_Alteration/SubPage/PopPage_TechPage/Scroll View/Viewport/Content/Tree/TechItem_0", 115}},
    {Step::UpgradeTech_05, {"PopParent/PopPage_TechUpgrade/NotFull/CenterButton", 115}},
    {Step::UpgradeTech_07, {"PopParent/PopPage_TechUpgrade/BackgroundNoTab/Close", 115}},
    {Step::CloseAlteration_01, {Tutorial_ClickItem::kRefitBackPath, 115}},
    {Step::SwitchPlane_02, {"BaseParent/MainPage/Btn_NextPlane", 0}},
    {Step::SwitchPlane_04, {"BaseParent/MainPage/Btn_PrePlane", 180}},
    {Step::PilotAcademy_02, {HangarGuiderUICtl::kAcademyPath, 0}},
    {Step::PilotAcademy_03,
     {"PopParent/PopPage_PilotAcademy/Scroll View/Viewport/Content/PilotAcademyItem_0/Btn", 115}},
    {Step::PilotAcademy_04, {"PopParent/PopPage_PilotAcademy/TitleInfoBg/CloseBtn", 115}},
    {Step::SwitchWeapon_02, {"BaseParent/MainPage/Bottom/Weapon/Missile", 45}},
    {Step::SwitchWeapon_03, {"BaseParent/MainPage/Bottom/Weapon/Cannon", 45}},
    {Step::SwitchWeapon_04, {"", 115}},
    {Step::SwitchWeapon_05, {"BaseParent/Main_Weapon/BottomBtns/Button_Cannon", -90}},
    {Step::SwitchWeapon_06, {"", 115}},
    {Step::SwitchWeapon_08, {"BaseParent/Main_Weapon/Top/BackButton", 115}},
    {Step::PilotAcademyTip_02, {HangarGuiderUICtl::kAcademyPath, 0}},
    // The character slot is its own button: the first slot of the technology page's list.
    {Step::ShowPlaneChar_02,
     {"BaseParent/PopPage_Alteration/SubPage/PopPage_TechPage/PlaneCharArea/PlaneCharList/PlaneCharSloatItem_0", 115}},
    {Step::OpenChestByKey_03, {"BaseParent/MapUIPage/Right/Chest", 0}},
    {Step::OpenChestByKey_04, {HangarGuiderUICtl::kChestSlotPath, 115}},
    {Step::OpenChestByKey_05, {"PopParent/PopPage_UnlockChest/Background/BKG/LockingState/Lock/Btn_OpenByKey", 115}},
    {Step::Laboratory_02, {"BaseParent/MainPage/Bottom/Btns/Alteration", -90}},
    // The laboratory's controls by this tree's own names: the creation list's items, the creation
    // page's buy and done buttons, and the page's own tabs.
    {Step::Laboratory_05,
     {"BaseParent/PopPage_Alteration/SubPage/PopPage_EquipmentPage/SubPage/Equipment_Create/Items/EquipmentItem_0",
      115}},
    {Step::Laboratory_06, {"PopParent/PopPage_BatchCreateEquipConfirmPage/Frame/Panel/Body/Choose/Buy", 115}},
    {Step::Laboratory_06_2, {"PopParent/PopPage_BatchCreateEquipConfirmPage/Frame/Panel/Body/Result/Done", 115}},
    {Step::Laboratory_07, {"BaseParent/PopPage_Alteration/SubPage/PopPage_EquipmentPage/Top/Tabs/Tab3", 180}},
    {Step::Laboratory_09, {"BaseParent/PopPage_Alteration/SubPage/PopPage_EquipmentPage/Top/Tabs/Tab2", 180}},
    // The versus choice is the page "PopPage_ChoosePvp"; its four-a-side card is the target.
    {Step::VS_4_02, {"PopParent/PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode4v4", 115}},
    {Step::BpProp_02, {"BaseParent/MainPage/Bottom/Btns/Alteration", -90}},
    {Step::BpProp_05,
     {"BaseParent/PopPage_Alteration/SubPage/Alteration_BlueprintPage/SubPage/Blueprint_ExchangePage/Unlock/Scroll "
      "View/Viewport/Content/BlueprintPropItem_0",
      115}},
};

/// The caption's words at the steps whose control shows no word of what it does: the carousel's
/// arrows, the crosses that close a page, the key count that opens a chest, a chest slot.
const std::pair<Step, const char*> kCaptionKeys[] = {
    {Step::SwitchPlane_02, "GuideCaption_NextPlane"},
    {Step::SwitchPlane_04, "GuideCaption_PreviousPlane"},
    {Step::UpgradeTech_07, "GuideCaption_ClosePanel"},
    {Step::PilotAcademy_04, "GuideCaption_CloseAcademy"},
    {Step::OpenChestByKey_05, "GuideCaption_OpenByKey"},
    // A chest slot's own label names where the chest came from, not the chest.
    {Step::OpenChest_03, "GuideCaption_ChestSlot"},
    {Step::OpenChestByKey_04, "GuideCaption_ChestSlot"},
};

std::string CaptionKeyOf(Step step) {
    for (const auto& [at, key] : kCaptionKeys)
        if (at == step)
            return key;
    return {};
}

/// A map building is lit at its tap layer and named on its plate, both under the building.
constexpr std::string_view kBuildingTapPart = "/TapTweenLayer/ForBubble";
constexpr std::string_view kBuildingNamePart = "/Frame/Name";

std::string BuildingNamePath(const std::string& tapPath) {
    if (!tapPath.ends_with(kBuildingTapPart))
        return {};
    return tapPath.substr(0, tapPath.size() - kBuildingTapPart.size()) + std::string(kBuildingNamePart);
}

constexpr float kBuildingAngle = -90.0f;
constexpr float kBuildingFocusSize = 10.0f;

} // namespace

HangarGuiderUICtl::HangarGuiderUICtl() : _guiderUIPath(std::begin(kTargets), std::end(kTargets)) {}

Tutorial_ClickItem* HangarGuiderUICtl::ExistingClickGuiderPage() const {
    return _clickItem.Get();
}

Tutorial_ClickItem* HangarGuiderUICtl::ClickGuiderPage() {
    if (Tutorial_ClickItem* item = _clickItem.Get())
        return item;
    engine::GameObject* made = Loader::InstantiateUITemplate(Tutorial_ClickItem::kTemplate, nullptr);
    if (made == nullptr)
        return nullptr;
    _clickItem = made->GetComponent<Tutorial_ClickItem>();
    made->SetActive(false);
    return _clickItem.Get();
}

void HangarGuiderUICtl::ShowClickGuiderPage(TutorialStep step, float delayTm, StepCallback callback) {
    const auto row = _guiderUIPath.find(step);
    if (row == _guiderUIPath.end() && step != Step::KQ3_A02_WaitTapBuilding)
        return;
    ViewMapController::IgnoreFinger(true);
    std::string path = row != _guiderUIPath.end() ? row->second.path : std::string();
    float angle = row != _guiderUIPath.end() ? row->second.angle : 0.0f;
    bool hideMask = false;
    bool hang = true;
    switch (step) {
    case Step::KQ3_A02_WaitTapBuilding:
        path = WarnTapBuilding(angle, hideMask, hang);
        break;
    case Step::OpenChest_02:
    case Step::OpenChestByKey_03:
        if (!ZarnGUI::PageMgr::IsPageActive("MapUIPage"))
            path = kMainChestPath;
        break;
    case Step::OpenChest_03:
    case Step::OpenChestByKey_04:
        path = ChestSlotPath(step);
        break;
    case Step::SwitchWeapon_04:
    case Step::SwitchWeapon_06:
        if (auto* weapons = dynamic_cast<ZarnGUI::Main_Weapon*>(ZarnGUI::PageMgr::GetExistedPage("Main_Weapon")))
            path = weapons->GetTutorialItemPath();
        break;
    case Step::PilotAcademyTip_02:
    case Step::VS_4_02:
        hideMask = true;
        break;
    default:
        break;
    }
    if (path.empty()) {
        // Nothing to point at: the step waits for its page action, and the player keeps the map.
        ViewMapController::IgnoreFinger(false);
        ZarnGUI::PageMgr::Hide(ZarnGUI::PopPage_HotAreaMask::kPageName);
        return;
    }
    ShowClickGuidePageByUIPath(path, angle, step, delayTm, hideMask, hang, std::move(callback));
}

void HangarGuiderUICtl::ShowClickGuidePageByUIPath(const std::string& targetUiPath, float angle, TutorialStep state,
                                                   float delayTm, bool hideMask, bool hangHotAreaPage,
                                                   StepCallback clickCallback, const std::string& otherTriggerPath) {
    Invoker* invoker = Invoker::Inst();
    invoker->CancelInvokeEventByGroupId(kFingerGroup);
    if (Tutorial_ClickItem* item = _clickItem.Get())
        item->GetGameObject().SetActive(false);
    Pending pending{targetUiPath, angle, state, hideMask, hangHotAreaPage, std::move(clickCallback), otherTriggerPath};
    invoker->InvokeDelay([this, pending] { Display(pending); }, delayTm, kFingerGroup);
}

void HangarGuiderUICtl::Display(const Pending& pending) {
    if (HangarGuider::Exist() && HangarGuider::Inst()->StopTutorial()) {
        HideFingerTween(true);
        return;
    }
    if (pending.hideMask)
        ZarnGUI::PageMgr::Hide(ZarnGUI::PopPage_HotAreaMask::kPageName);
    Tutorial_ClickItem* item = ClickGuiderPage();
    engine::RectTransform* target = nullptr;
    if (item != nullptr) {
        item->completeStep = pending.callback;
        // Over the dimmed page the line says what to tap; over a page left in full view, whose
        // own words say it, it would only lie over them.
        item->captioned = !pending.hideMask;
        item->captionKey = CaptionKeyOf(pending.state);
        item->captionNamePath = pending.state == Step::KQ3_A02_WaitTapBuilding ? BuildingNamePath(pending.path) : "";
        target =
            item->RefreshHotArea(pending.path, pending.angle, pending.state, pending.hang, pending.otherTriggerPath);
    }
    if (target == nullptr) {
        // A mask without a hole would hold the player with no way on: it goes, and the step
        // waits for its page action, the skip or the main page's return.
        engine::Log::Warning(
            fmt::format("HangarGuider: no control at {} for step {}", pending.path, static_cast<int>(pending.state)));
        ViewMapController::IgnoreFinger(false);
        ZarnGUI::PageMgr::Hide(ZarnGUI::PopPage_HotAreaMask::kPageName);
        return;
    }
    if (!pending.hideMask || pending.hang) {
        auto param = ZarnGUI::PageParam::Hash("hideMask", pending.hideMask);
        param->Set("targetRect", engine::ToValue(engine::Ref<engine::RectTransform>(*target)));
        ZarnGUI::PageMgr::ShowTipPage(ZarnGUI::PopPage_HotAreaMask::kPageName, param.get());
    }
    if (HangarGuider::Exist()) {
        HangarGuider::Inst()->PlaceSkipClearOf(target);
        HangarGuider::Inst()->SetSibling();
    }
}

void HangarGuiderUICtl::HideFingerTween(bool closeHotArea) {
    if (Tutorial_ClickItem* item = _clickItem.Get())
        item->HideClickItem();
    if (closeHotArea)
        ZarnGUI::PageMgr::Hide(ZarnGUI::PopPage_HotAreaMask::kPageName);
}

std::string HangarGuiderUICtl::WarnTapBuilding(float& angle, bool& hideMask, bool& hangHotAreaPage) {
    angle = kBuildingAngle;
    hideMask = false;
    hangHotAreaPage = false;
    const auto building = ProfileMgr::Get<MapBuildingProfile>()->GetTutorialGuideBuilding();
    if (!building) {
        engine::Log::Error("HangarGuider: the campaign map has no building for the guide");
        return {};
    }
    const std::string path = "MapUI/UIMapBuildingMgr/" + building->PosId + std::string(kBuildingTapPart);
    if (Tutorial_ClickItem::GetUiRectTransform(path) == nullptr) {
        engine::Log::Error("HangarGuider: no map object at " + path);
        return {};
    }
    if (ViewMapController::Exist())
        ViewMapController::Inst()->FocusMissionBuilding(building->PosId, kBuildingFocusSize);
    return path;
}

std::string HangarGuiderUICtl::ChestSlotPath(TutorialStep step) {
    const auto chests = ProfileMgr::Get<BattleChestProfile>();
    const auto misc = CfgDataCollection::GetMiscCfgData();
    for (std::int32_t n = 1; n <= chests->SlotCount(); ++n) {
        const auto chest = chests->GetBattleChest("s" + std::to_string(n));
        if (!chest)
            continue;
        const bool qualifies = step == Step::OpenChestByKey_04 ? chest->RealtimeState() == BattleChestState::Got &&
                                                                     chest->chestId != misc->FirstChestId() &&
                                                                     chest->chestId != misc->Level1ChestId()
                                                               : chest->chestId == misc->FirstChestId();
        if (qualifies)
            return kChestSlotPath + std::to_string(n - 1);
    }
    return {};
}

} // namespace Zarn
