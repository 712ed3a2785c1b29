/*
 * Confirms the creation of one to ten pieces of one kind and rarity, pays for them, then turns the
 * same page into a view of the result. OnBringIn reads the order from Param, the steps adjust
 * curNum, and DisplayResCost renews the price. OnTapPurchase hands the price and the request to
 * the purchase workflow, and a successful answer with ids leads to Refresh. The _purchasing flag
 * spans that whole path, so a second tap cannot start another purchase while one is running.
 */
#include "game/planes/equipment/lab/pop_page_batch_create_equip_confirm_page.h"

#include "game/audio/units_audio_helper.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/net/client.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/equipment/lab/equip_items.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>

namespace ZarnGUI {

using namespace Zarn;

void PopPage_BatchCreateEquipConfirmPage::OnBringIn() {
    engine::Value title;
    // Param may name another text key for the title; without one the creation title is used.
    _privateTitleProperty.SetValue(LanguageManager::GetValue(
        Param.TryGetValue("title", title) ? title.ToString() : std::string("CreateEquipment")));
    engine::Value price;
    if (Param.TryGetValue("Price", price))
        resCost = ResCost::FromString(price.ToString());
    // Kind and rarity are optional in Param; a missing key leaves the member as it was.
    if (Param.ContainsKey("Type"))
        EquipmentType = static_cast<Zarn::EquipmentType>(Param.TryGet<std::int32_t>("Type"));
    if (Param.ContainsKey("Rarity"))
        EquipmentRarity = static_cast<Zarn::EquipmentRarity>(Param.TryGet<std::int32_t>("Rarity"));
    _purchasing = false;
    // True stands for the purchase view; Refresh sets it to false once there are pieces to show.
    _privateIsBuyProperty.SetValue(true);
    // The rarity's number doubles as the level the icon is looked up by. The effect index is 0
    // because no piece, and so no effect, exists yet.
    _privateIconProperty.SetValue(
        UIDataUtils::GetEquipmentIcon(EquipmentType, static_cast<std::int32_t>(EquipmentRarity), 0));
    _privateTabIconProperty.SetValue(UIDataUtils::GetEquipmentBgSprite1(static_cast<std::int32_t>(EquipmentRarity)));
    _privateNameProperty.SetValue(
        LocalizeUtils::GetEquipmentName(EquipmentType, static_cast<std::int32_t>(EquipmentRarity)));
    curNum = 1;
    minNum = 1;
    maxNum = 10;
    DisplayResCost();
}

void PopPage_BatchCreateEquipConfirmPage::OnFinishDismiss(bool destroyed) {
    AbstractPage::OnFinishDismiss(destroyed);
    // Dismissing the page completes this tutorial step, whether or not something was created.
    // Exist() comes first so that Inst() is asked only when there is a guider.
    if (Zarn::HangarGuider::Exist() && Zarn::HangarGuider::Inst()->CurStateIs(Zarn::TutorialStep::Laboratory_06) &&
        Zarn::GameFuncMgr::IsLabOpened())
        Zarn::HangarGuider::Inst()->CompleteCurrentState();
    // Emptied last, so that kind, rarity or price of this order are not found by the next
    // ContainsKey or TryGetValue.
    Param.Clear();
}

void PopPage_BatchCreateEquipConfirmPage::DisplayResCost() {
    _privateChuckNumProperty.SetValue(curNum);
    _privateCostIconProperty.SetValue(UIDataUtils::GetCostSprite(resCost.CostType, false));
    _privateCostValueProperty.SetValue(resCost.CostValue * curNum);
    // Reads the total through CostValue(), so it has to follow the line that sets it.
    _privateIsEnoughProperty.SetValue(ResHelper::IsResEnough(resCost.CostType, CostValue(), false));
    _privateIsMaxProperty.SetValue(curNum >= maxNum);
    _privateIsMinProperty.SetValue(minNum >= curNum);
}

void PopPage_BatchCreateEquipConfirmPage::OnTapChuckChange(engine::ValueList args) {
    if (args.Empty())
        return;
    const std::int32_t step = args[0].ToInt32();
    const std::int32_t next = std::clamp(curNum + step, minNum, maxNum);
    const auto profile = ProfileMgr::EquipProfile();
    // Free places in the storage. Only spare pieces take up room here; pieces that are not spare
    // are left out of the sum.
    const std::int32_t room = ProfileMgr::GameEtcProfile()->EquipRep() - profile->GetSpareEquipmentNum();
    // A step that does not fit is refused as a whole, not shortened: with 50 places and 47 spare
    // pieces the room is 3, so going from 3 to 4 brings the tip and leaves the number at 3. Steps
    // down skip the check, so the number can be lowered even when storage is full.
    if (step > 0 && room < next) {
        TipsMgr::Inst()->Create("ExceedStorageLimit", engine::Color::White());
        return;
    }
    curNum = next;
    DisplayResCost();
}

void PopPage_BatchCreateEquipConfirmPage::OnTapPurchase() {
    if (_purchasing)
        return;
    _purchasing = true;
    // Price, kind, rarity and count are copied before the workflow starts, so what is requested
    // matches what is paid for, whatever happens to the page in between.
    const ResCost price(resCost.CostType, CostValue());
    // The member EquipmentType hides the enum of the same name inside this class, hence the Zarn::
    // in front of the type.
    const Zarn::EquipmentType type = EquipmentType;
    const auto rarity = static_cast<std::int32_t>(EquipmentRarity);
    const std::int32_t count = ChuckNum();
    // The callbacks can run after the page is gone. They hold a Ref and ask it for the page each
    // time, instead of capturing this.
    engine::Ref<PopPage_BatchCreateEquipConfirmPage> self(this);
    // Also passed to the workflow as its second and third actions, so the button can be freed
    // without the request having been sent.
    const auto release = [self] {
        if (PopPage_BatchCreateEquipConfirmPage* page = self.Get())
            page->_purchasing = false;
    };
    PurchaseWorkflow::Inst().StartPurchase(
        price, PurchaseWorkflow::Action([self, type, rarity, count, release] {
            // Whatever the answer, the button works again: a refused request must not leave the
            // page dead.
            AsyncRPCExtensions::OnRequestCompleted(
                Client::BlockedRequest(EquipProfile::BatchCreateEquipment(type, rarity, count)),
                [self, release](const JsonRPCResult& reply) {
                    // Runs before the checks below, since they return early on a failed reply.
                    release();
                    PopPage_BatchCreateEquipConfirmPage* page = self.Get();
                    if (page == nullptr || !reply.Success())
                        return;
                    std::vector<std::string> ids;
                    if (const engine::Value* made = reply.TryGetValue("BatchCreatedEquipment")) {
                        // The reply is taken apart step by step: a missing key or a value that is
                        // not a list leaves ids empty.
                        if (const auto list = made->AsList()) {
                            for (const engine::Value& id : *list)
                                ids.push_back(id.ToString());
                        }
                    }
                    // Refresh reads the first id without checking, so it must not be called with
                    // an empty list. In that case the purchase view stays.
                    if (!ids.empty())
                        page->Refresh(ids);
                });
        }),
        PurchaseWorkflow::Action(release), PurchaseWorkflow::Action(release));
}

void PopPage_BatchCreateEquipConfirmPage::OnTapClose() {
    PageMgr::Hide(PageName, true, true);
}

// Switches from the purchase view to the result. The first piece supplies the icon, name and
// effect line, also when several were made, so ids must not be empty.
void PopPage_BatchCreateEquipConfirmPage::Refresh(const std::vector<std::string>& ids) {
    _privateIsBuyProperty.SetValue(false);
    UnitsAudioHelper::PlayeUIClip("EquipCreate");
    const bool several = ids.size() > 1;
    _privateIsNormalIconProperty.SetValue(several);
    const auto first = EquipmentRecordIndexDetail::DissectToDetail(ids.front());
    // For several pieces the effect index is 0, giving the icon without a particular effect, as in
    // the purchase view; a single piece shows its own.
    _privateIconProperty.SetValue(
        UIDataUtils::GetEquipmentIcon(first.equipType, first.level, several ? 0 : first.effectIdx));
    _privateTabIconProperty.SetValue(UIDataUtils::GetEquipmentBgSprite1(first.level));
    // The line with name and amount appears only for more than one piece; a single one gets an
    // empty text.
    _privateGotTipsProperty.SetValue(several ? LanguageManager::GetAddColonValue("AlreadyCreated", AppendPos::Rear) +
                                                   LocalizeUtils::GetEquipmentName(first.equipType, first.level) + " " +
                                                   NumberText::Amount(static_cast<std::int64_t>(ids.size()))
                                             : std::string());
    // Levels 1 and 2 show no nature icon. At level 3 it appears only for a single piece whose
    // nature has an icon, because several pieces have no one nature to show.
    if (first.level == 1 || first.level == 2) {
        _privateNatureIconActiveProperty.SetValue(false);
    } else if (first.level == 3) {
        _privateNatureIconActiveProperty.SetValue(!several &&
                                                  !UIDataUtils::GetEquipmentNatureIcon(first.nature).empty());
        _privateNatureIconProperty.SetValue(UIDataUtils::GetEquipmentNatureIcon(first.nature));
    }
    _privateNameProperty.SetValue(LocalizeUtils::GetEquipmentName(first, true));
    _privateAttrProperty.SetValue(EquipEffectLine(first));
    _purchasing = false;
}

} // namespace ZarnGUI
