/*
 * Shows the price and length of strengthening one piece and sends the request when the player
 * confirms. OnBringIn takes the id from Param and fills the price and texts from the synthesize
 * table; OnTapOk works from that stored id and price. An empty equipIdx means there is no piece to
 * act on, and both methods stop on it.
 */
#include "game/planes/equipment/lab/pop_page_strengthen.h"

#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/equipment_synthesize_cfg_data.h"
#include "game/planes/equipment/lab/equip_items.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

constexpr double kSecondsPerHour = 3600.0;

} // namespace

std::string PopPage_Strengthen::DurationHours(std::int32_t seconds) {
    // Divided as a real number: half an hour reads 0.5, not 0.
    return UIDataUtils::FormatFloat(static_cast<float>(seconds / kSecondsPerHour));
}

void PopPage_Strengthen::OnBringIn() {
    engine::Value id;
    equipIdx = Param.TryGetValue("equipIdx", id) ? id.ToString() : std::string();
    if (equipIdx.empty())
        return;
    detail = EquipmentRecordIndexDetail::DissectToDetail(equipIdx);
    const auto prices = CfgDataCollection::GetEquipmentSynthesizeCfgData();
    price = prices->GetStrengthenPrice(detail.equipType, detail.level);
    const std::int32_t seconds = prices->GetStrengthenSustain(detail.equipType, detail.level);
    const std::string name = LocalizeUtils::GetEquipmentName(detail, true);
    _privateTitleProperty.SetValue(LanguageManager::GetValue("StrengthenEquipment", name));
    _privateMsgProperty.SetValue(LanguageManager::GetValue("StrengthenEquipmentMsg", name, DurationHours(seconds)));
    _privateMoneyEnoughProperty.SetValue(ResHelper::IsResEnough(price, false));
    _privateTipProperty.SetValue(MoneyEnough() ? std::string() : LanguageManager::GetValue("AXNotEnough"));
    _privateCostIconProperty.SetValue(UIDataUtils::GetCostSprite(price.CostType, false));
    _privateCostValProperty.SetValue(price.CostValue);
}

// Clearing Param and the id keeps a later opening from picking up this piece by accident, and
// makes OnTapOk do nothing until a new id arrives.
void PopPage_Strengthen::OnDismiss(bool destroyed) {
    Param.Clear();
    equipIdx.clear();
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_Strengthen::OnTapOk() {
    if (equipIdx.empty())
        return;
    // Checked again because the stock may have changed since the page opened; the property is set
    // too, so MoneyEnough tells the fresh result.
    _privateMoneyEnoughProperty.SetValue(ResHelper::IsResEnough(price, false));
    if (!MoneyEnough())
        return;
    // Without a TimeManager the request carries time 0.
    const double now = TimeManager::Inst() != nullptr ? TimeManager::Inst()->ServerTime() : 0.0;
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest(EquipProfile::StrengthenEquipment(BaseEquipment::selectedPlane(), equipIdx, now)),
        [](const JsonRPCResult&) { Messenger<>::Broadcast("StrengthenEquipmentSuccess"); });
    // Hidden after the request is built, since OnDismiss empties equipIdx.
    PageMgr::Hide(PageName, true, true);
}

} // namespace ZarnGUI
