/*
 * Lets the player choose a number of storage places, shows the price and resulting capacity, and
 * sends the purchase. OnCreate fixes the price of one place, OnBringIn sets the allowed range, and
 * each accepted change of the number goes through DisplayCost, which derives all displayed values
 * from curNum.
 */
#include "game/planes/equipment/lab/pop_page_add_equip_rep.h"

#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/net/plane_request.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>

namespace ZarnGUI {

using namespace Zarn;

void PopPage_AddEquipRep::OnCreate() {
    resCost = ResCost("diamond", CfgDataCollection::GetMiscCfgData()->EquipRepPrice());
}

void PopPage_AddEquipRep::OnBringIn() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("AddEquipRepTitle"));
    // Coming back to this page keeps the number already chosen; only a fresh opening resets it and
    // reads the capacity again.
    if (!IsReturning) {
        curNum = 1;
        minNum = 1;
        const std::int32_t capacity = ProfileMgr::GameEtcProfile()->EquipRep();
        _privateCurValProperty.SetValue(capacity);
        // The most that can still be added: with a capacity of 50 and a largest storage of 200, it
        // is 150.
        maxNum = CfgDataCollection::GetMiscCfgData()->EquipRepMaxVolume() - capacity;
    }
    DisplayCost();
}

void PopPage_AddEquipRep::DisplayCost() {
    _privateChuckNumProperty.SetValue(curNum);
    _privateCostIconProperty.SetValue(UIDataUtils::GetCostSprite(resCost.CostType, false));
    _privateCostValueProperty.SetValue(resCost.CostValue * curNum);
    // CostValue() reads the property written just above, so the total has to be set before this
    // check.
    _privateIsEnoughProperty.SetValue(ResHelper::IsResEnough(resCost.CostType, CostValue(), false));
    _privateIsMaxProperty.SetValue(curNum >= maxNum);
    _privateIsMinProperty.SetValue(minNum >= curNum);
    _privateNewValProperty.SetValue(CurVal() + curNum);
}

void PopPage_AddEquipRep::OnTapChuckChange(engine::ValueList args) {
    if (args.Empty())
        return;
    const std::int32_t step = args[0].ToInt32();
    // With no places left to buy maxNum is 0, below minNum; std::clamp requires its lower bound
    // not to exceed the upper, hence the max.
    const std::int32_t target = std::clamp(curNum + step, minNum, std::max(minNum, maxNum));
    // IsMax still reflects the last DisplayCost. A step that reaches or overshoots the limit is
    // therefore accepted, cut to maxNum, and only the next one is refused with a tip.
    if (step > 0 && IsMax()) {
        TipsMgr::Inst()->Create("ExceedStorageLimit", engine::Color::White());
        return;
    }
    curNum = target;
    DisplayCost();
}

void PopPage_AddEquipRep::OnTapPurchase() {
    // Copied now, so the request asks for the number the price was worked out for, even if curNum
    // changes meanwhile.
    const std::int32_t places = curNum;
    engine::Ref<PopPage_AddEquipRep> self(this);
    PurchaseWorkflow::Inst().StartPurchase(
        ResCost(resCost.CostType, CostValue()), PurchaseWorkflow::Action([self, places] {
            AsyncRPCExtensions::OnRequestSuccess(
                Client::BlockedRequest(PlaneRequest{"PlaneLogic:AddRepoVolume", {places}}),
                [self](const JsonRPCResult&) {
                    // Shown even if the page is gone by the time the answer arrives; only closing
                    // needs the page.
                    TipsMgr::Inst()->Create("PurchaseSuccess", engine::Color::White());
                    if (PopPage_AddEquipRep* page = self.Get())
                        page->AbstractPage::OnTapClose();
                });
        }));
}

} // namespace ZarnGUI
