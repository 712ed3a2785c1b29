#include "game/world/map/page/map_ui_page.h"
#include "game/store/vip/vip_profile.h"

#include "engine/input/gestures/gesture_hub.h"
#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/bgm_controller.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/input/ext_gestures.h"
#include "game/chests/battle_chest_profile.h"
#include "game/chests/bonus/key_bonus_pkg_profile.h"
#include "game/chests/chest_workflows.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_formatter.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/hangar/carousel/han.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/missions/academy/pilot_academy_profile.h"
#include "game/season/season_manual_profile.h"
#include "game/social/profile/avatar_profile.h"
#include "game/tutorial/tutorial_utils.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/widgets/layout/canvas_padding_helper.h"
#include "game/world/map/anim/view_collection_res_anim_mgr.h"
#include "game/world/map/camera/view_map_controller.h"
#include "game/world/map/map_building_profile.h"
#include "game/world/map/views/view_map_building_resource.h"

#include <algorithm>
#include <array>

namespace ZarnGUI {

namespace {

using Zarn::SGData;
using Zarn::ViewMapController;

constexpr const char* kUnlockingChest = "UnlockingChest";
constexpr const char* kKeyBonusTime = "KeyBonusTime";
constexpr const char* kRefreshAvatar = "RefreshAvatar";
// How long the map settles before the star chest counts up to its new stars.
constexpr float kStarAnimDelay = 2.0f;

// The pop pages during which the map must not take touches.
constexpr std::array<const char*, 11> kBlockFingerPopPages = {
    "PopPage_CPA",     "PopPage_CLGSC",        "PopPage_LtGenVictor",      "PopPage_ColSato",
    "PopPage_DrGhost", "PopPage_OA",           "PopPage_Profile",          "PopPage_DailyTask",
    "PopPage_Chest",   "PopPage_PilotAcademy", "PopPage_FristPurchasePage"};

// What this page's top bar and right-hand column cover of the map, from their own layout: the
// map's camera lets every building be brought out from under them, and the buildings' name plates
// keep clear of them. The column covers what its shown buttons do, not the whole of its box: the
// map shows between and above them.
ViewMapController::EdgeCover CoverOf(const engine::Transform& page) {
    ViewMapController::EdgeCover cover;
    if (const engine::Transform* top = page.Find("Top"))
        if (const auto* rect = top->GetGameObject().GetComponent<engine::RectTransform>())
            cover.top = rect->GetSizeDelta().y - rect->GetAnchoredPosition().y;
    const engine::Transform* right = page.Find("Right");
    const auto* rect = right != nullptr ? right->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr)
        return cover;
    // The column's box, from its middle, and its middle from the screen's right edge.
    const engine::Vector2 size = rect->GetSizeDelta();
    const engine::Vector2 middle{rect->GetAnchoredPosition().x + (0.5f - rect->GetPivot().x) * size.x,
                                 rect->GetAnchoredPosition().y + (0.5f - rect->GetPivot().y) * size.y};
    float left = -0.5f * size.x, bottom = -0.5f * size.y, topEdge = 0.5f * size.y;
    bool any = false;
    for (std::size_t i = 0; i < right->ChildCount(); ++i) {
        const engine::Transform& child = right->GetChild(i);
        const auto* button = child.GetGameObject().GetComponent<engine::RectTransform>();
        if (button == nullptr || !child.GetGameObject().IsActiveSelf() ||
            button->GetAnchorMin() != button->GetAnchorMax())
            continue;
        const engine::Vector2 s = button->GetSizeDelta();
        const engine::Vector2 c{(button->GetAnchorMin().x - 0.5f) * size.x + button->GetAnchoredPosition().x +
                                    (0.5f - button->GetPivot().x) * s.x,
                                (button->GetAnchorMin().y - 0.5f) * size.y + button->GetAnchoredPosition().y +
                                    (0.5f - button->GetPivot().y) * s.y};
        left = any ? std::min(left, c.x - 0.5f * s.x) : c.x - 0.5f * s.x;
        bottom = any ? std::min(bottom, c.y - 0.5f * s.y) : c.y - 0.5f * s.y;
        topEdge = any ? std::max(topEdge, c.y + 0.5f * s.y) : c.y + 0.5f * s.y;
        any = true;
    }
    cover.right = -(middle.x + left);
    cover.rightBottom = middle.y + bottom;
    cover.rightTop = middle.y + topEdge;
    return cover;
}

} // namespace

void MapUIPage::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    if (_privateEconomyList.Count() == 0) {
        for (const char* id : {"gold", "diamond"}) {
            auto model = std::make_shared<EconomyModel>();
            model->Init(id);
            _privateEconomyList.Add(model);
        }
    }
}

void MapUIPage::OnProfileUpdated() {
    RefreshProfile();
}

void MapUIPage::OnBringIn() {
    Zarn::UnitsAudioHelper::SetGarageEnvVolumeScale(0.0f);
    DelayOpenCPAPage = false;
    openFromInvite = Param.TryGet<bool>("openFromInvite", false);
    if (PageMgr::MapCanvas)
        PageMgr::MapCanvas->SetActive(true);
    if (ViewMapController::Exist()) {
        ViewMapController::Inst()->SetForbiddenCtrl(false);
        ViewMapController::Inst()->SetEdgeCover(CoverOf(GetTransform()));
    }
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->Active3DCamera(false);
    CheckPlayStarAnim();
    RefreshProfile();
    Zarn::TutorialUtils::BanChestKey_MapDialog = true;
    // A page brought in while its canvas is out of sight (a dialog's button tapped as the map
    // goes) has no messages to pop up.
    if (GetGameObject().IsActiveInHierarchy())
        delayPopMsgRoutine = StartRoutine(DelayPopMsg());
    ViewMapController::IgnoreFinger(false);
    InvokeRepeating(kUnlockingChest, 0.0f, 1.0f, [this] { UnlockingChest(); });
    if (Zarn::ProfileMgr::Get<Zarn::AvatarProfile>()->GetTimeLimitAvatarCnt() > 0) {
        InvokeRepeating(kRefreshAvatar, 1.0f, 1.0f, [this] {
            if (Zarn::ProfileMgr::Get<Zarn::AvatarProfile>()->TryRefreshAvatar())
                CancelInvoke(kRefreshAvatar);
        });
    }
    engine::GestureHub::Main().SetGlobalTouchFilter({});
}

void MapUIPage::OnTapTask() {
    PageMgr::ShowPopPage("PopPage_DailyTask");
}

void MapUIPage::OnTapChampions() {
    PageMgr::ShowBasePage("ChampionsLeaguePage");
}

void MapUIPage::RefreshProfile() {
    const Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    _privateAvatarProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(user.UserAvatar()));
    _privateUserAliasProperty.SetValue(user.UserAlias());
    _privateLevelProperty.SetValue(user.Level());
    _privateExpProgressProperty.SetValue(user.ExpProgress());
    for (const auto& entry : _privateEconomyList.Items())
        entry->RefreshVal();
    auto season = Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>();
    _privateAliasTypeProperty.SetValue(
        PageHepler::GetAliasType(Zarn::ProfileMgr::Get<Zarn::VipProfile>()->IsVip(), season && season->HasPrivilege()));
    _privateTaskVisibleProperty.SetValue(Zarn::GameFuncMgr::IsDailyTaskOpend());
    _privatePilotVisibleProperty.SetValue(Zarn::ProfileMgr::Get<Zarn::PilotAcademyProfile>()->ShowPilotAcademy());
    const auto stars = Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>();
    _privateIsAllReceivedProperty.SetValue(stars->IsRecievedAllRwd());
    if (IsAllReceived()) {
        if (!IsInvoking(kKeyBonusTime))
            InvokeRepeating(kKeyBonusTime, 0.0f, 1.0f, [this] { KeyBonusTime(); });
        _privateIsShowKeyBonusTipProperty.SetValue(false);
    } else {
        _privateIsShowKeyBonusTipProperty.SetValue(stars->HasRewardCanReceive());
        // A new chest starts from no stars: the first star it earns is greeted again.
        if (stars->Current() == 0)
            CheckPlayStarAnim();
    }
    _privateChanmpiosVisableProperty.SetValue(
        Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckChampionsEntryBtnVisable());
}

void MapUIPage::CheckPlayStarAnim() {
    const auto stars = Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>();
    _privateCurNumProperty.SetValue(stars->CacheStarNum());
    if (stars->RefreshCacheStar()) {
        StopRoutine(_starAnim);
        _starAnim = StartRoutine(PlayStarAnim());
        return;
    }
    _privateCurNumProperty.SetValue(stars->Current());
    _privateAnimNumProperty.SetValue(-1);
}

engine::Routine MapUIPage::PlayStarAnim() {
    co_await engine::WaitForSeconds{kStarAnimDelay};
    const std::int32_t current = Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>()->Current();
    _privateAnimNumProperty.SetValue(current);
    co_await engine::NextFrame{};
    _privateCurNumProperty.SetValue(current);
}

void MapUIPage::KeyBonusTime() {
    const auto stars = Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>();
    const double left = stars->ResetInTime();
    if (left >= 0.0) {
        _privateTimeStrProperty.SetValue(Zarn::TimeFormatter::FormatTime(left, Zarn::TimeFormatter::TimeUnitType::t1));
        return;
    }
    // The chest has run out: ask for the next one, which starts from no stars.
    _privateTimeStrProperty.SetValue(std::string());
    Zarn::KeyBonusPkgProfile::RefreshRecord();
    _privateCurNumProperty.SetValue(0);
    CancelInvoke(kKeyBonusTime);
}

void MapUIPage::OnTapKeyChest() {
    _privateIsShowKeyBonusTipProperty.SetValue(false);
    const engine::Ref<MapUIPage> self(this);
    const engine::Vector2 offset =
        Zarn::CanvasPaddingHelper::IsFringeScreen() ? engine::Vector2{190.0f, 0.0f} : engine::Vector2{0.0f, 0.0f};
    auto param =
        PageParam::Hash("isAllReceived", IsAllReceived(), "onHide", engine::ToValue(engine::Delegate<void()>([self] {
                            if (MapUIPage* page = self.Get())
                                page->_privateIsShowKeyBonusTipProperty.SetValue(
                                    Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>()->HasRewardCanReceive());
                        })),
                        "extraOffset", offset);
    BubbleManager::Inst()->Show("KeyBonusBubble", BubbleDirection::Top, param.get());
}

void MapUIPage::UnlockingChest() {
    auto chests = Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>();
    _privateUnlockingProperty.SetValue(chests && chests->IsAnyOneCountingDown());
}

bool MapUIPage::HasBlockFingerPage() const {
    for (const char* page : kBlockFingerPopPages)
        if (PageMgr::IsPageActive(page))
            return true;
    return false;
}

engine::Routine MapUIPage::DelayPopMsg() {
    co_await engine::NextFrame{};
    const double t0 = engine::Time::RealTimeSinceStartup();
    const std::string defeatedBoss = SGData::GetString("DefeateBoss", {}, SGData::DataScope::Game);
    auto mask = PageParam::Hash("alpha", 0.0f, "autoHide", 3.0f);
    PageMgr::ShowPopPage("MapMaskPage", mask.get());
    auto map = Zarn::ProfileMgr::Get<Zarn::MapBuildingProfile>();
    if (defeatedBoss.empty()) {
        if (map)
            map->TryReceiveExtraBox();
        co_await engine::WaitWhile{[map] { return map && map->IsReceivingExtraBox; }};
    } else {
        co_await engine::WaitForSeconds{1.0f};
        co_await engine::WaitUntil{[] { return Zarn::ViewCollectionResAnimMgr::isMissionCompleteAnimFinished; }};
        co_await engine::WaitWhile{[] { return Zarn::ViewMapBuilding_Resource::DoingAppearTween(); }};
        co_await engine::WaitForSeconds{2.0f};
    }
    ViewMapController::IgnoreFinger(true);
    if (const double left = 0.2 - (engine::Time::RealTimeSinceStartup() - t0); left > 0.0)
        co_await engine::WaitForSecondsRealtime{static_cast<float>(left)};
    PageMgr::Hide("MapMaskPage");
    if (const double left = 0.5 - (engine::Time::RealTimeSinceStartup() - t0); left > 0.0)
        co_await engine::WaitForSecondsRealtime{static_cast<float>(left)};
    if (!HasBlockFingerPage())
        ViewMapController::IgnoreFinger(false);
    // PENDING(tutorial): while TutorialMgr.IsWork, ForbiddenCtrl at the guide's step 302, clear the flag and end here
    SGData::Pop("Mark_LastBattleInfo", SGData::DataScope::Game);
    // PENDING(activities): the activity page of the last battle or of a waiting reward, focused on its building
    // A chest being opened keeps the stage: the story dialogs wait for the next visit. The beaten
    // boss is forgotten all the same, or the next layout would play its capture again.
    if (Zarn::ChestWorkflows::IsInOpenChestPageProcess()) {
        Zarn::TutorialUtils::BanChestKey_MapDialog = false;
        SGData::Pop("DefeateBoss", SGData::DataScope::Game);
        co_return;
    }
    bool shown = false;
    if (!openFromInvite) {
        shown = CheckNewBossOpened();
        // PENDING(activities): the Col Sato, Lt Gen Victor and Dr Ghost story dialogs
    }
    if (!shown)
        Zarn::TutorialUtils::BanChestKey_MapDialog = false;
    Param.Set("openFromInvite", engine::Value(false));
    SGData::Pop("DefeateBoss", SGData::DataScope::Game);
    DelayOpenCPAPage = true;
}

bool MapUIPage::CheckNewBossOpened() {
    auto map = Zarn::ProfileMgr::Get<Zarn::MapBuildingProfile>();
    if (!map || map->NewOpenedBoss.empty())
        return false;
    const std::string posId = map->NewOpenedBoss;
    map->NewOpenedBoss.clear();
    if (!std::dynamic_pointer_cast<Zarn::MapBuilding_Boss>(map->GetMapBuilding(posId)))
        return false;
    // PENDING(tutorial): PageAdapter.ShowStoryDialog with the boss's opening lines; the camera flies there after it
    SGData::Put("newBossOpen", engine::Value(true), SGData::DataScope::Scene);
    if (ViewMapController::Exist())
        ViewMapController::Inst()->FocusMissionBuilding(posId, 10.0f);
    return false;
}

void MapUIPage::OnTapExpTip() {
    auto param = PageParam::Hash("title", Zarn::LanguageManager::GetValue("Level"), "msg",
                                 Zarn::LanguageManager::GetValue("TapTipLevel"));
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Bottom, param.get());
}

void MapUIPage::OnTapTipExp() {
    auto param = PageParam::Hash("title", Zarn::LanguageManager::GetValue("Level"), "msg",
                                 Zarn::LanguageManager::GetValue("TapTipExp"));
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Bottom, param.get());
}

void MapUIPage::ClickChest() {
    PageMgr::ShowPopPage("PopPage_Chest");
}

void MapUIPage::ClickBack() {
    Zarn::Messenger<bool>::Broadcast("CloseMapDialogMsg", false);
    if (Zarn::BGMController::Exist())
        Zarn::BGMController::Inst()->RecoverMainMenuVolume();
    PageMgr::HideAllPopPage(false);
    if (BubbleManager::Exist())
        BubbleManager::Inst()->HideCurrentBubble();
    PageMgr::ShowBasePage("MainPage");
}

void MapUIPage::OnDismiss(bool destroyed) {
    // The entry routine clears the guide's block when it ends; stopped early, it is cleared here.
    if (delayPopMsgRoutine.IsRunning())
        Zarn::TutorialUtils::BanChestKey_MapDialog = false;
    StopAllRoutines();
    AbstractPage::OnDismiss(destroyed);
    SGData::Pop("DefeateBoss", SGData::DataScope::Game);
    CancelInvoke(kUnlockingChest);
    CancelInvoke(kKeyBonusTime);
    CancelInvoke(kRefreshAvatar);
    engine::GestureHub::Main().SetGlobalTouchFilter(&Zarn::ExtGestures::IsTouchedGUI);
    DelayOpenCPAPage = false;
}

void MapUIPage::OnFinishDismiss(bool destroyed) {
    AbstractPage::OnFinishDismiss(destroyed);
    if (PageMgr::MapCanvas)
        PageMgr::MapCanvas->SetActive(false);
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->Active3DCamera(true);
}

} // namespace ZarnGUI
