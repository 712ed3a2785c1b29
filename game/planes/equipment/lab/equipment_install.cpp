/*
 * Shows the piece fitted in one place of the hangar's plane together with the spare pieces that
 * could go there, and starts its removal or strengthening. Refresh rebuilds the view from the
 * profiles, while a timer updates the strengthening countdown and calls Refresh when it ends. A
 * second timer shows the trial time of a plane that is not owned. Server successes come back as
 * messages, whose listeners live from OnBringIn to OnDismiss.
 */
#include "game/planes/equipment/lab/equipment_install.h"

#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "game/audio/units_audio_helper.h"
#include "game/core/base/messenger.h"
#include "game/core/time/invoker.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/equipment_synthesize_cfg_data.h"
#include "game/planes/equipment/equipment_utils.h"
#include "game/planes/equipment/lab/pop_page_equipment_page.h"
#include "game/planes/progression/plane_profile.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/store/pay_confirm_page.h"
#include "game/store/purchase_workflow.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

constexpr const char* kPerSecond = "RefreshPerSec";
constexpr const char* kThemeTime = "RefreshThemeTime";
constexpr const char* kRarityPlate = "Tab_Bg_0";
constexpr float kBlinkLow = 0.7f;
// Time for one direction of the blink; going from 1.0 to 0.7 and back takes 1.6 seconds.
constexpr float kBlinkSeconds = 0.8f;
constexpr float kEffectDelay = 0.2f;
// While a piece is strengthened it counts twice, as the attribute calculator counts it.
constexpr float kStrengthenModulus = 2.0f;

// Read afresh on each call, so the answer follows the hangar; code that acts later has to keep its
// own copy.
std::string Plane() {
    return BaseEquipment::selectedPlane();
}

void GoToStorage() {
    auto param = PageParam::Hash("Index", 3);
    PageMgr::ShowBaseTabPage("PopPage_Alteration", "PopPage_EquipmentPage", param.get());
}

} // namespace

void Equipment_Install::OnBringIn() {
    // A blink cut short on an earlier visit could have left a lower value here.
    _privateAlphaNumProperty.SetValue(1.0f);
    InitThemePlane();
    // Each listener added here has its counterpart in OnDismiss, with the same name and method; a
    // new one must be added in both places.
    Messenger<>::AddListener("UninstallEquipmentSuccess", {this, &Equipment_Install::Refresh});
    Messenger<>::AddListener("InstallEquipmentSuccess", {this, &Equipment_Install::Refresh});
    Messenger<>::AddListener("StrengthenEquipmentSuccess", {this, &Equipment_Install::OnStrengthenSuccess});
    StartPerSecond();
    // These values may remain from an earlier visit with another plane. They are cleared first
    // because only some of the branches below set them.
    _privateThemePlaneTimeProperty.SetValue(std::string());
    _privateTipProperty.SetValue(std::string());
    _privateCanBuyPlaneProperty.SetValue(false);
    const std::string plane = Plane();
    auto season = ProfileMgr::Get<SeasonManualProfile>();
    // A plane on trial gets the countdown, one neither on trial nor owned gets the hint and the
    // buy button, and an owned one gets neither.
    if (season != nullptr && season->IsPlaneExperiencing(plane)) {
        InvokeRepeating(kThemeTime, 0.0f, 1.0f, [this] { RefreshThemeTime(); });
    } else if (!ProfileMgr::PlaneProfile()->IsPlaneOwned(plane)) {
        _privateTipProperty.SetValue(LanguageManager::GetValue("NotPurchasedPlane"));
        _privateCanBuyPlaneProperty.SetValue(true);
    }
    // A first entry starts at index 0; coming back from another page keeps the kind that was
    // chosen.
    if (!IsReturning)
        OnTapTopBtn(engine::ValueList{engine::Value(0)});
    else
        Refresh();
}

void Equipment_Install::OnDismiss(bool destroyed) {
    // Without a name this stops both timers and a pending particle start, whose callbacks all use
    // this page.
    CancelInvoke();
    Messenger<>::RemoveListener("UninstallEquipmentSuccess", {this, &Equipment_Install::Refresh});
    Messenger<>::RemoveListener("InstallEquipmentSuccess", {this, &Equipment_Install::Refresh});
    Messenger<>::RemoveListener("StrengthenEquipmentSuccess", {this, &Equipment_Install::OnStrengthenSuccess});
    // The tween is only rewound, not dropped, so that Refresh can restart it on the next visit.
    if (curTween)
        curTween->Rewind();
    AbstractPage::OnDismiss(destroyed);
}

void Equipment_Install::StartPerSecond() {
    // Stopping the old timer first keeps a single one running, however often this is called.
    CancelInvoke(kPerSecond);
    InvokeRepeating(kPerSecond, 0.0f, 1.0f, [this] { RefreshPerSec(); });
}

void Equipment_Install::InitThemePlane() {
    const std::string plane = Plane();
    auto seasons = CfgDataCollection::GetTextCfg<SeasonManualCfgData>();
    // Without the season table no plane counts as a theme plane.
    _privateIsThemePlaneProperty.SetValue(seasons != nullptr && seasons->IsSeasonThemePlane(plane));
    const PlaneNature nature = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneNature(plane);
    _privatePlaneNameProperty.SetValue(
        LanguageManager::WithBracketed(LocalizeUtils::GetPlaneFullName(plane), LocalizeUtils::GetPlaneNature(nature)));
    // Usable is asked separately from owned: Refresh offers spare pieces by the same test, while
    // the buy hint goes by ownership.
    _privatePlaneOwnProperty.SetValue(ProfileMgr::PlaneProfile()->IsPlaneUsable(plane));
}

void Equipment_Install::OnTapTopBtn(engine::ValueList args) {
    if (args.Empty())
        return;
    // Out-of-range arguments are pulled to the first or last tab. The index must be stored before
    // ShownKind is asked for the broadcast.
    _privateActiveIndexProperty.SetValue(
        std::clamp(args[0].ToInt32(), 0, static_cast<std::int32_t>(typeList.size()) - 1));
    Messenger<EquipmentType>::Broadcast("MSG_TapEquipmentSubtab", ShownKind());
    // Clears the strengthening effect so that it does not carry over to the kind now shown.
    ControlParticle(true);
    Refresh();
    // A piece of this kind may be mid-strengthening: its countdown must run again.
    if (IsStrengthening())
        StartPerSecond();
}

// Safe to call repeatedly: it takes the place's contents, the strengthening state and the spare
// list anew from the profiles, and resizes the list to match. It does not start the per-second
// timer; callers that need the countdown do so afterwards.
void Equipment_Install::Refresh() {
    const std::string plane = Plane();
    const auto profile = ProfileMgr::EquipProfile();
    EquipmentType kind = ShownKind();
    const std::string id = profile->GetActiveEquipment(plane, kind);
    _privateEquipIdxProperty.SetValue(id);
    _privateHasEquipProperty.SetValue(!id.empty());
    _privateRotationActiveProperty.SetValue(kind == EquipmentType::armor || kind == EquipmentType::radar);
    _privatePlaneScoreProperty.SetValue(ProfileMgr::PlaneProfile()->GetPlaneScore(plane));
    if (id.empty()) {
        // The flag may still be set from the previous kind. Clearing it also lets the per-second
        // timer stop itself.
        _privateIsStrengtheningProperty.SetValue(false);
        _privateNullIconProperty.SetValue(UIDataUtils::GetEquipmentNoInstallIcon(kind));
        ControlParticle(true);
    } else {
        const auto detail = EquipmentRecordIndexDetail::DissectToDetail(id);
        // From here the kind comes from the piece's own id, so the spare list below follows it.
        kind = detail.equipType;
        _privateIconProperty.SetValue(UIDataUtils::GetEquipmentIcon(detail));
        _privateEquippedBKGProperty.SetValue(kRarityPlate + std::to_string(detail.level));
        const std::string nature = UIDataUtils::GetEquipmentNatureIcon(detail.nature);
        _privateNatureIconProperty.SetValue(nature);
        _privateNatureIconActiveProperty.SetValue(!nature.empty());
        _privateEquipmentNameProperty.SetValue(LocalizeUtils::GetEquipmentName(detail, true));
        // Filled by the profile call with the remaining time, which is shown only while
        // strengthening.
        double remain = 0.0;
        const bool strengthening = profile->IsEquipInStrengthen(plane, id, &remain);
        _privateIsStrengtheningProperty.SetValue(strengthening);
        if (strengthening) {
            _privateAlphaNumProperty.SetValue(1.0f);
            // The blink is created once and reused: later calls restart it, since creating another
            // would leave two tweens writing the same property.
            if (curTween) {
                curTween->Restart();
            } else {
                curTween = engine::Tweens::Between(1.0f, kBlinkLow, kBlinkSeconds,
                                                   [this](float value) { _privateAlphaNumProperty.SetValue(value); });
                // Yoyo runs the value back and forth without end, so it must be rewound explicitly
                // when strengthening stops.
                curTween->SetLoops(engine::Tween::kInfiniteLoops, engine::LoopMode::Yoyo)
                    .SetKept()
                    .SetTarget(GetGameObject());
            }
            _privateStrengthenStatusProperty.SetValue(LanguageManager::GetValue("InStrengthening"));
            _privateStrengthenTimLeftHintProperty.SetValue(LanguageManager::GetValue("StrengthenRemain"));
            _privateStrengthenTimLeftValueProperty.SetValue(
                TimeFormatter::FormatTime(remain, TimeFormatter::TimeUnitType::t1));
        } else {
            if (curTween) {
                // The blink may have stopped anywhere between 0.7 and 1.0, so full strength is
                // restored by hand.
                _privateAlphaNumProperty.SetValue(1.0f);
                curTween->Rewind();
            }
            _privateStrengthenStatusProperty.SetValue(LanguageManager::GetValue("Strengthen"));
            _privateStrengthenTimLeftHintProperty.SetValue(std::string());
            _privateStrengthenTimLeftValueProperty.SetValue(std::string());
        }
        // The doubled line is display only: a value of 0.25 reads "+50%" during strengthening and
        // "+25%" after it.
        _privateEquipAttrProperty.SetValue(EquipEffectLine(detail, strengthening ? kStrengthenModulus : 1.0f));
    }

    // Counts the list items in use. It stays 0 for a plane that is not usable, which empties the
    // list further down.
    int shown = 0;
    const bool usable = ProfileMgr::PlaneProfile()->IsPlaneUsable(plane);
    if (usable) {
        std::vector<EquipmentRecordIndexDetail> records;
        for (const std::string& spare : profile->GetSpareEquipList(kind)) {
            auto detail = EquipmentRecordIndexDetail::DissectToDetail(spare);
            // A spare whose id could not be read in full is left out instead of being shown with
            // default parts.
            if (detail.isValid)
                records.push_back(std::move(detail));
        }
        PopPage_EquipmentPageModel::ListCompare(records);
        const PlaneNature nature = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneNature(plane);
        for (const EquipmentRecordIndexDetail& record : records) {
            if (!EquipmentUtils::IsNatureMatch(record.nature, nature))
                continue;
            // The index advances only for pieces that fit, so the items have no gaps: of five
            // spares with two unsuitable, items 0 to 2 are filled.
            UIBindingHelper::GetItem(shown++, _privateItemList)->SetUp(record.fullIdx, record);
        }
        const std::string kindName = LanguageManager::GetValue(std::string(EquipmentTypeName(kind)));
        _privateItemTypeProperty.SetValue(
            LanguageManager::GetValue(shown == 0 ? "NoEquipmentTip" : "InstallEquipmentTip", kindName));
    } else {
        _privateItemTypeProperty.SetValue(LanguageManager::GetValue("PlaneCannotEquipHint"));
    }
    // Drops items left from a longer list. Taking them from the end leaves the positions of the
    // filled ones unchanged.
    while (_privateItemList.Count() > shown)
        _privateItemList.Remove(_privateItemList.Count() - 1);
    // A fitted piece keeps this true even with no spare to offer.
    _privateInstallVisibleProperty.SetValue(shown > 0 || !id.empty());
}

void Equipment_Install::RefreshPerSec() {
    // The timer ends itself once nothing is being strengthened, so whatever starts a strengthening
    // or shows one has to call StartPerSecond again.
    if (!IsStrengthening()) {
        CancelInvoke(kPerSecond);
        if (curTween) {
            _privateAlphaNumProperty.SetValue(1.0f);
            curTween->Rewind();
        }
    }
    if (EquipIdx().empty() || !IsStrengthening()) {
        if (!StrengthenTimLeftHint().empty())
            _privateStrengthenTimLeftHintProperty.SetValue(std::string());
        if (!StrengthenTimLeftValue().empty())
            _privateStrengthenTimLeftValueProperty.SetValue(std::string());
        _privateStrengthenStatusProperty.SetValue(LanguageManager::GetValue("Strengthen"));
        return;
    }
    double remain = 0.0;
    // The remaining time is asked from the profile each second rather than counted down here, so a
    // late or skipped tick causes no drift.
    const bool still = ProfileMgr::EquipProfile()->IsEquipInStrengthen(Plane(), EquipIdx(), &remain);
    _privateStrengthenTimLeftValueProperty.SetValue(TimeFormatter::FormatTime(remain, TimeFormatter::TimeUnitType::t1));
    // The strengthening has run out: the effect line goes back to the plain value at once.
    if (!still)
        Refresh();
}

void Equipment_Install::RefreshThemeTime() {
    const std::string plane = Plane();
    auto season = ProfileMgr::Get<SeasonManualProfile>();
    // Filled by the status call and used only while the trial is running.
    double secondsLeft = 0.0;
    const ExperiencePlaneStatus status =
        season ? season->CheckExperiencePlaneStatus(plane, secondsLeft) : ExperiencePlaneStatus::NotThemePlane;
    // Checked on each tick, so buying the plane during its trial reaches the last branch, which
    // clears the text and stops the timer.
    const bool owned = ProfileMgr::PlaneProfile()->IsPlaneOwned(plane);
    const std::string prefix = LanguageManager::GetAddColonValue("TestPeriodLeft", AppendPos::Rear);
    if (!owned && status == ExperiencePlaneStatus::Over) {
        // Nothing more can change the expired text, so the timer stops and the text stays.
        CancelInvoke(kThemeTime);
        _privateThemePlaneTimeProperty.SetValue(prefix + LanguageManager::GetValue("AlreadyExpired"));
    } else if (!owned && status == ExperiencePlaneStatus::Running) {
        _privateThemePlaneTimeProperty.SetValue(
            prefix + TimeFormatter::FormatTime(secondsLeft, TimeFormatter::TimeUnitType::t1));
    } else {
        CancelInvoke(kThemeTime);
        _privateThemePlaneTimeProperty.SetValue(std::string());
    }
}

void Equipment_Install::OnTapTheme() {
    PageHepler::ShowThemePlaneBubble(Plane());
}

void Equipment_Install::OnTapBuyPlane() {
    PageMgr::ShowPopPage("PopPage_PlaneInfo", PageParam::Hash("planeCode", Plane()).get());
}

void Equipment_Install::OnTapUninstall() {
    // Copied for the delayed handlers, so the request concerns this plane and piece even if the
    // page has moved on.
    const std::string plane = Plane();
    const std::string id = EquipIdx();
    if (id.empty())
        return;
    // A removed piece needs room in the storage, so a full one ends the tap before the price is
    // shown and offers the way there.
    if (ProfileMgr::EquipProfile()->IsStorageFull(0)) {
        DialogPage::Show("CannotUninstall", "EquipStorageLimitHint", "", "EquipStorage",
                         DialogPage::Handler(&GoToStorage));
        return;
    }
    const auto detail = EquipmentRecordIndexDetail::DissectToDetail(id);
    const ResCost price =
        CfgDataCollection::GetEquipmentSynthesizeCfgData()->GetUninstalPrice(plane, detail.equipType, detail.level);
    const std::string message = LanguageManager::GetValue(
        "UninstallEquipMsg", LocalizeUtils::GetEquipmentName(detail, true), LocalizeUtils::GetPlaneName(plane));
    const bool crane = detail.equipType == EquipmentType::crane;
    // The request is sent only from the purchase action, so cancelling the confirmation leaves the
    // piece fitted.
    PayConfirmPage::ShowPayPage("ConfirmUninstall", message, "UninstallEquipmentHint", "Cancel", {}, &price,
                                PayConfirmPage::Handler([plane, id, price, crane] {
                                    PurchaseWorkflow::Inst().StartPurchase(
                                        price, PurchaseWorkflow::Action([plane, id, crane] {
                                            AsyncRPCExtensions::OnRequestSuccess(
                                                Client::BlockedRequest(EquipProfile::UninstallEquipment(plane, id)),
                                                [plane, crane](const JsonRPCResult&) {
                                                    // This page's own listener answers by refreshing,
                                                    // which then finds the place empty.
                                                    Messenger<>::Broadcast("UninstallEquipmentSuccess");
                                                    if (crane)
                                                        Messenger<std::string>::Broadcast("SwitchPodInMenu", plane);
                                                });
                                        }));
                                }),
                                "Uninstall");
}

void Equipment_Install::OnTapStrengthen() {
    // An empty place has nothing to strengthen, and a piece already being strengthened cannot be
    // started again. The profile is asked directly, since the page's flag may be up to a tick old.
    if (EquipIdx().empty() || ProfileMgr::EquipProfile()->IsEquipInStrengthen(Plane(), EquipIdx()))
        return;
    auto param = PageParam::Hash("equipIdx", EquipIdx());
    PageMgr::ShowPopPage("PopPage_Strengthen", param.get());
}

void Equipment_Install::OnStrengthenSuccess() {
    // The order matters: Refresh has to set the strengthening flag before the timer starts,
    // because a tick that finds the flag unset cancels the timer.
    CancelInvoke(kPerSecond);
    Refresh();
    StartPerSecond();
    // The effect starts 0.2 seconds after the refresh. Being a named invoke of this page, it is
    // cancelled if the page is dismissed first.
    Invoke("ControlParticle", kEffectDelay, [this] { ControlParticle(false); });
}

// True clears both effect names and plays nothing; false sets them and plays the strengthening
// sound.
void Equipment_Install::ControlParticle(bool needDelete) {
    if (needDelete) {
        _privateIconParticleProperty.SetValue(std::string());
        _privateAttrParticleProperty.SetValue(std::string());
        return;
    }
    _privateIconParticleProperty.SetValue("UIEfx2_qianghuaBig");
    _privateAttrParticleProperty.SetValue("UIEfx2_qianghuaAttr");
    UnitsAudioHelper::PlayeUIClip("equipStrengthen");
}

} // namespace ZarnGUI
