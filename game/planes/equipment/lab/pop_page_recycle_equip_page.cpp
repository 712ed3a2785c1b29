/*
 * Runs two confirm pages, one that recycles a single equipment piece and one that recycles a list
 * of them. Each takes its ids from Param when it is brought in and looks the returns up in the
 * synthesize table. Confirming closes the page first and then sends a blocked request; on success
 * both broadcast the same message and show the same gain tip. The single page also runs a
 * countdown that holds back level 3 pieces, while the batch page resets the storage page if that
 * exists.
 */
#include "game/planes/equipment/lab/pop_page_recycle_equip_page.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "game/core/base/messenger.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/equipment_synthesize_cfg_data.h"
#include "game/planes/equipment/lab/equipment_storage.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

#include <memory>

namespace ZarnGUI {

using namespace Zarn;

namespace {

constexpr const char* kCountdown = "RefreshCDTime";
constexpr std::int32_t kEpicLevel = 3;
constexpr std::int32_t kEpicDelaySeconds = 3;

void ShowGain(const std::string& names) {
    TipsMgr::Inst()->Create("YouGotThe", UIDataUtils::GREEN_TXT_COLOR, {names});
}

} // namespace

void PopPage_RecycleEquipPage::OnBringIn() {
    engine::Value id;
    if (!Param.TryGetValue("equipFullIdx", id)) {
        engine::Log::Error("错误调用! " + PageName);
        return;
    }
    _privateequipFullIdxProperty.SetValue(id.ToString());
    Refresh();
}

// The repeating callback holds a raw this, so it is cancelled here rather than left ticking on a
// dismissed page.
void PopPage_RecycleEquipPage::OnDismiss(bool destroyed) {
    CancelInvoke(kCountdown);
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_RecycleEquipPage::Refresh() {
    const auto detail = EquipmentRecordIndexDetail::DissectToDetail(equipFullIdx());
    // The previous countdown is dropped and the time zeroed before the level is looked at, so a
    // second Refresh does not stack another timer and a piece of a lower level is not held back by
    // what an epic one left.
    CancelInvoke(kCountdown);
    _privateCDTimeProperty.SetValue(0);
    if (detail.level == kEpicLevel) {
        _privateCDTimeProperty.SetValue(kEpicDelaySeconds);
        // The first tick comes after one second, so the value goes 3, 2, 1, 0 and OK opens three
        // seconds after the refresh.
        InvokeRepeating(kCountdown, 1.0f, 1.0f, [this] { RefreshCDTime(); });
    }
    _privateTitleProperty.SetValue(LocalizeUtils::GetEquipmentName(detail, true));
    _privateIconProperty.SetValue(UIDataUtils::GetEquipmentIcon(detail));
    _privateEquipmentBKGProperty.SetValue(UIDataUtils::GetEquipmentBgSprite1(detail.level));
    const std::string nature = UIDataUtils::GetEquipmentNatureIcon(detail.nature);
    _privateNatureIconActiveProperty.SetValue(!nature.empty());
    if (!nature.empty())
        _privateNatureIconProperty.SetValue(nature);
    if (detail.level == 2)
        _privateTipProperty.SetValue(LanguageManager::GetValue("EquipmentIntro_2"));
    else if (detail.level == 1)
        _privateTipProperty.SetValue(LanguageManager::GetValue("EquipmentIntro_1"));
    else
        _privateTipProperty.SetValue(LanguageManager::GetValue("EquipmentIntro_3",
                                                               LocalizeUtils::GetEquipmentName(detail, true),
                                                               LocalizeUtils::GetEquipmentNature(detail.nature)));
    _privateAttrProperty.SetValue(EquipEffectLine(detail));
    // Kept in a member because OnTapOK later names the resource from it.
    gainPrice = CfgDataCollection::GetEquipmentSynthesizeCfgData()->GetReclaim(detail.equipType, detail.level);
    _privateCostIconProperty.SetValue(UIDataUtils::GetCostSprite(gainPrice.CostType, false));
    _privateCostValueProperty.SetValue(gainPrice.CostValue);
}

// The tick that brings the time to 0 also stops the timer, so the value does not run on below 0.
void PopPage_RecycleEquipPage::RefreshCDTime() {
    _privateCDTimeProperty.SetValue(CDTime() - 1);
    if (CDTime() < 1)
        CancelInvoke(kCountdown);
}

void PopPage_RecycleEquipPage::OnTapOK() {
    if (CDTime() > 0)
        return;
    // Name and id are copied before the close, so neither the request nor the reply reads the page
    // afterwards; the callback captures the name by value for the same reason.
    const std::string name = LocalizeUtils::GetCostTypeName(gainPrice.CostType);
    const std::string id = equipFullIdx();
    AbstractPage::OnTapClose();
    AsyncRPCExtensions::OnRequestSuccess(Client::BlockedRequest(EquipProfile::ReclaimEquipment(id)),
                                         [name](const JsonRPCResult&) {
                                             Messenger<>::Broadcast("ReclaimEquipmentSuccess");
                                             ShowGain(name);
                                         });
}

// Resources are found by a linear search instead of a map, which keeps them in first-seen order.
// Returns of X 10, Y 2 and X 5 give X 15, then Y 2. An id listed twice is counted twice.
std::vector<std::pair<std::string, std::int32_t>>
PopPage_BatchRecycleEquip::SumReturns(const std::vector<std::string>& ids) {
    const auto prices = CfgDataCollection::GetEquipmentSynthesizeCfgData();
    std::vector<std::pair<std::string, std::int32_t>> sums;
    for (const std::string& id : ids) {
        const auto detail = EquipmentRecordIndexDetail::DissectToDetail(id);
        const ResCost& gain = prices->GetReclaim(detail.equipType, detail.level);
        auto found =
            std::find_if(sums.begin(), sums.end(), [&gain](const auto& entry) { return entry.first == gain.CostType; });
        if (found == sums.end())
            sums.emplace_back(gain.CostType, gain.CostValue);
        else
            found->second += gain.CostValue;
    }
    return sums;
}

void PopPage_BatchRecycleEquip::OnBringIn() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("BatchRecycle"));
    targetIdxList.clear();
    engine::Value ids;
    if (Param.TryGetValue("equipIdx", ids)) {
        if (const auto list = ids.AsList()) {
            for (const engine::Value& id : *list)
                targetIdxList.push_back(id.ToString());
        }
    }
    if (!targetIdxList.empty())
        DisplayGetRes();
}

void PopPage_BatchRecycleEquip::DisplayGetRes() {
    priceDic = SumReturns(targetIdxList);
    int index = 0;
    for (const auto& [type, amount] : priceDic)
        UIBindingHelper::GetItem(index++, _privateResList)->SetUp(type, amount);
    // Rows are reused by position and the surplus is cut from the end: with five rows before and
    // two resources now, rows 4, 3 and 2 go and the two just set up stay.
    while (_privateResList.Count() > index)
        _privateResList.Remove(_privateResList.Count() - 1);
}

void PopPage_BatchRecycleEquip::OnTapClose() {
    PageMgr::Hide(PageName, true, true);
}

void PopPage_BatchRecycleEquip::OnTapRecycle() {
    OnTapClose();
    auto ids = std::make_shared<engine::ValueList>();
    for (const std::string& id : targetIdxList)
        ids->Add(engine::Value(id));
    std::string names;
    for (const auto& entry : priceDic)
        names += LocalizeUtils::GetCostTypeName(entry.first) + "/";
    // Each name was added with a slash after it, so "A/B/" becomes "A/B".
    while (!names.empty() && names.back() == '/')
        names.pop_back();
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest(EquipProfile::BatchReclaimEquipment(engine::Json::Write(engine::Value(ids)))),
        [names](const JsonRPCResult&) {
            Messenger<>::Broadcast("ReclaimEquipmentSuccess");
            ShowGain(names);
            // The storage page may not exist when the reply comes; the cast then gives null and
            // the block is skipped. The flag is cleared before Refresh so that the refresh already
            // finds it off.
            if (auto* storage = dynamic_cast<Equipment_Storage*>(PageMgr::GetExistedPage("Equipment_Storage"))) {
                storage->recyclingBoxStatus = false;
                storage->Refresh();
            }
        });
}

} // namespace ZarnGUI
