/*
 * Drives a page with two views, the offer to make a piece and the piece itself, told apart by the
 * IsBuy property. OnBringIn moves the parameters into the model and shows the offer; a purchase
 * then runs through the spending flow and a server request, and its reply leads to Refresh, which
 * switches to the result. ShowPiece reaches the same result without a purchase. The Purchasing
 * flag spans the whole purchase and holds back both further purchases and closing.
 */
#include "game/planes/equipment/lab/pop_page_create_equip_confirm_page.h"

#include "engine/reflect/function_value.h"
#include "game/audio/units_audio_helper.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/net/client.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/equipment/equipment_synthesize_cfg_data.h"
#include "game/planes/equipment/lab/equip_items.h"
#include "game/store/purchase_workflow.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

// The title is a language key, not display text. Kind and rarity must already be set, since the
// icon, background and name are worked out from them here.
void PopPage_CreateEquipConfirmPageModel::ShowOffer(const std::string& title) {
    _privateTitleProperty.SetValue(LanguageManager::GetValue(title));
    _privateIsBuyProperty.SetValue(true);
    // Shown for a piece obtained elsewhere, the page names no kind until the piece comes.
    if (EquipmentType == EquipmentType::none)
        return;
    _privateIconProperty.SetValue(
        UIDataUtils::GetEquipmentIcon(EquipmentType, static_cast<std::int32_t>(EquipmentRarity), 0));
    _privateTabIconProperty.SetValue(UIDataUtils::GetEquipmentBgSprite1(static_cast<std::int32_t>(EquipmentRarity)));
    _privateNameProperty.SetValue(
        LocalizeUtils::GetEquipmentName(EquipmentType, static_cast<std::int32_t>(EquipmentRarity)));
    // Nature and effect belong to a finished piece, so the offer clears whatever an earlier piece
    // left there.
    _privateNatureIconActiveProperty.SetValue(false);
    _privateAttrProperty.SetValue(std::string());
}

void PopPage_CreateEquipConfirmPageModel::OnTapPurchase() {
    if (Purchasing)
        return;
    // Raised before the spending flow starts, so a second tap is turned away while the player is
    // still paying.
    Purchasing = true;
    const ResCost price = _price ? _price->Cost() : ResCost();
    // Kind and rarity are copied now, so the request asks for what was on offer at the tap even if
    // the model changes meanwhile.
    const Zarn::EquipmentType type = EquipmentType;
    const auto rarity = static_cast<std::int32_t>(EquipmentRarity);
    engine::Ref<AbstractPage> page = Page;
    PopPage_CreateEquipConfirmPageModel* self = this;
    // The model lives as long as its page; the page's reference tells whether it still does.
    const auto release = [page, self] {
        if (page.Get() != nullptr)
            self->Purchasing = false;
    };
    // The first action sends the creation request; the other two only release the button, for the
    // ways the flow can end without it.
    PurchaseWorkflow::Inst().StartPurchase(price, PurchaseWorkflow::Action([page, self, type, rarity, release] {
                                               AsyncRPCExtensions::OnRequestCompleted(
                                                   Client::BlockedRequest(EquipProfile::CreateEquipment(type, rarity)),
                                                   [page, self, release](const JsonRPCResult& reply) {
                                                       // Released before the reply is looked at, so a
                                                       // failed request frees the button as well.
                                                       release();
                                                       if (page.Get() == nullptr || !reply.Success())
                                                           return;
                                                       // A successful reply without this entry leaves the
                                                       // offer on display, with the button free again.
                                                       if (const engine::Value* made =
                                                               reply.TryGetValue("NewCreatedEquipment"))
                                                           self->Refresh(made->ToString());
                                                   });
                                           }),
                                           PurchaseWorkflow::Action(release), PurchaseWorkflow::Action(release));
}

void PopPage_CreateEquipConfirmPageModel::OnTapClose() {
    if (Purchasing)
        return;
    if (AbstractPage* page = Page.Get())
        page->OnTapClose();
}

// Expects a piece's record id, from which kind, level, nature and effect are all read.
void PopPage_CreateEquipConfirmPageModel::Refresh(const std::string& id) {
    _privateIsBuyProperty.SetValue(false);
    UnitsAudioHelper::PlayeUIClip("EquipCreate");
    equipIdx = id;
    const auto detail = EquipmentRecordIndexDetail::DissectToDetail(id);
    _privateIconProperty.SetValue(UIDataUtils::GetEquipmentIcon(detail));
    _privateTabIconProperty.SetValue(UIDataUtils::GetEquipmentBgSprite1(detail.level));
    const std::string nature = UIDataUtils::GetEquipmentNatureIcon(detail.nature);
    // A piece for every plane has no nature to show, epic or not.
    _privateNatureIconActiveProperty.SetValue(detail.level == 3 && !nature.empty());
    _privateNatureIconProperty.SetValue(nature);
    _privateNameProperty.SetValue(LocalizeUtils::GetEquipmentName(detail, true));
    _privateAttrProperty.SetValue(EquipEffectLine(detail));
    // What recycling returns depends on kind and level alone; nature and effect play no part in
    // the lookup.
    const ResCost& gain =
        CfgDataCollection::GetEquipmentSynthesizeCfgData()->GetReclaim(detail.equipType, detail.level);
    _privateRecycleIconProperty.SetValue(UIDataUtils::GetCostSprite(gain.CostType, false));
    _privateRecycleValueProperty.SetValue(gain.CostValue);
    // After a purchase the flag is already down; this covers a call that comes from ShowPiece.
    Purchasing = false;
}

void PopPage_CreateEquipConfirmPage::OnBringIn() {
    PopPage_CreateEquipConfirmPageModel* model = StandardModel.get();
    if (model == nullptr)
        return;
    engine::Value value;
    if (Param.TryGetValue("Price", value))
        model->SetUp(ResCost::FromString(value.ToString()));
    if (Param.ContainsKey("Type"))
        model->EquipmentType = static_cast<EquipmentType>(Param.TryGet<std::int32_t>("Type"));
    if (Param.ContainsKey("Rarity"))
        model->EquipmentRarity = static_cast<EquipmentRarity>(Param.TryGet<std::int32_t>("Rarity"));
    // Each showing starts with a free button, and the parameters above must be in the model before
    // ShowOffer reads them.
    model->Purchasing = false;
    model->ShowOffer(Param.TryGetValue("title", value) ? value.ToString() : std::string("CreateEquipment"));
}

// Call it after OnBringIn: that ends in ShowOffer, which would turn the page back to the offer
// view.
void PopPage_CreateEquipConfirmPage::ShowPiece(const std::string& id) {
    if (StandardModel)
        StandardModel->Refresh(id);
}

void PopPage_CreateEquipConfirmPage::OnFinishDismiss(bool destroyed) {
    AbstractPage::OnFinishDismiss(destroyed);
    // Closing the page is what completes this tutorial step. Exist is asked first, so the guider
    // is not fetched when there is none.
    if (Zarn::HangarGuider::Exist() && Zarn::HangarGuider::Inst()->CurStateIs(Zarn::TutorialStep::Laboratory_06) &&
        Zarn::GameFuncMgr::IsLabOpened())
        Zarn::HangarGuider::Inst()->CompleteCurrentState();
    engine::Value callback;
    if (Param.TryGetValue("onCloseCallback", callback)) {
        // Taken out before the call, so a callback that leads back here does not find itself and
        // run twice. A value that is not a function is dropped silently.
        Param.Remove("onCloseCallback");
        if (const auto call = callback.AsObject<engine::FunctionValue>())
            call->Call({});
    }
    Param.Clear();
}

} // namespace ZarnGUI
