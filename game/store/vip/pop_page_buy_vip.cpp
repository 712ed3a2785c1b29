/*
 * Shows one VIP offer, chosen by the "id" page parameter, and buys it. A refresh, run on bring-in
 * and on profile updates, reads the offer and starts a one-second countdown if VIP time is left. A
 * tap passes the price to the purchase workflow, whose callback sends the request and closes the
 * page.
 */
#include "game/store/vip/pop_page_buy_vip.h"

#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/store/vip/vip_cfg_data.h"
#include "game/store/vip/vip_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

constexpr const char* kPerSecond = "VipLeftTime";

} // namespace

void PopPage_BuyVip::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    _privateTitleProperty.SetValue(LanguageManager::GetValue("PurchaseVIP"));
}

void PopPage_BuyVip::OnProfileUpdated() {
    Refresh();
}

void PopPage_BuyVip::OnBringIn() {
    Refresh();
}

void PopPage_BuyVip::OnDismiss(bool destroyed) {
    CancelInvoke(kPerSecond);
    Param.Clear();
    AbstractPage::OnDismiss(destroyed);
}

// An absent id reads as 0 and stops here, leaving vipId at 0, which also makes OnTapBuy do
// nothing. If the id has no table row, the day, price and affordability keep their earlier values.
void PopPage_BuyVip::Refresh() {
    vipId = Param.TryGet<std::int32_t>("id", 0);
    if (vipId < 1)
        return;
    _privateIconProperty.SetValue(UIDataUtils::GetVipIcon(vipId));
    const VipCfgInfo* row = CfgDataCollection::GetTextCfg<VipCfgData>()->GetVipCfgInfo(vipId);
    _privateInEffectProperty.SetValue(ProfileMgr::Get<VipProfile>()->GetLeftTime() > 0.0);
    if (row != nullptr) {
        _privateDayProperty.SetValue(VipCfgData::DayText(*row));
        _privateCostValProperty.SetValue(row->price.CostValue);
        _privateMoneyEnoughProperty.SetValue(ResHelper::IsResEnough(row->price, false));
    }
    // Runs before the test of InEffect() because it clears the flag if the time is over, and then
    // no countdown is started.
    RefreshPerSecond();
    if (InEffect()) {
        CancelInvoke(kPerSecond);
        InvokeRepeating(kPerSecond, 0.0F, 1.0F, [this] { RefreshPerSecond(); });
    }
}

// At expiry it still goes on to the last line: GetLeftTimeStr is then empty, which clears the text
// on the page.
void PopPage_BuyVip::RefreshPerSecond() {
    const auto vip = ProfileMgr::Get<VipProfile>();
    if (vip->GetLeftTime() <= 0.0) {
        CancelInvoke(kPerSecond);
        _privateInEffectProperty.SetValue(false);
    }
    _privateLeftTimeProperty.SetValue(vip->GetLeftTimeStr());
}

void PopPage_BuyVip::OnTapBuy() {
    if (vipId <= 0)
        return;
    const VipCfgInfo* row = CfgDataCollection::GetTextCfg<VipCfgData>()->GetVipCfgInfo(vipId);
    if (row == nullptr)
        return;
    const std::int32_t id = vipId;
    PurchaseWorkflow::Inst().StartPurchase(row->price, [this, id] {
        // The reply handler captures nothing from the page, since the page is closed right after
        // the request is sent, without waiting for the reply. A reply without "_PVip" shows a
        // count of 0.
        AsyncRPCExtensions::OnRequestSuccess(VipProfile::PurchaseVip(id), [](const JsonRPCResult& reply) {
            const engine::Value* days = reply.TryGetValue("_PVip");
            const std::int32_t count = days != nullptr ? days->ToInt32() : 0;
            TipsMgr::Inst()->Create("VIPPurchased", engine::Color::Clear(), {std::to_string(count)});
        });
        OnTapClose();
    });
}

} // namespace ZarnGUI
