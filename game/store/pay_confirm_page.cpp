/*
 * Carries a price and a behaviour text to the paying dialog and turns them into what the dialog
 * displays. Both ShowPayPage overloads first pass through PrepareParam, which writes the two into
 * the page parameters as strings, and then hand everything to DialogPage::Show. When the page is
 * brought in, OnBringIn reads the strings back and fills the bound properties, the price through
 * SetCost. The parameters live until a dismissal finishes with the page no longer shown.
 */
#include "game/store/pay_confirm_page.h"

#include "engine/base/log.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

// The pointer is taken by reference, so a parameter object created here reaches the caller, which
// then moves it into Show. A null cost returns false before anything is created or written.
bool PayConfirmPage::PrepareParam(std::shared_ptr<PageParam>& pageParam, const Zarn::ResCost* cost,
                                  const std::string& behavior) {
    if (cost == nullptr) {
        engine::Log::Error("货币不能为空!");
        return false;
    }
    if (!pageParam)
        pageParam = std::make_shared<PageParam>();
    pageParam->Set("cost", engine::Value(cost->ToString()));
    pageParam->Set("behavior", engine::Value(behavior));
    // A page name the caller has already set is kept.
    if (!pageParam->ContainsKey("pageName"))
        pageParam->Set("pageName", engine::Value(std::string(kPageName)));
    return true;
}

void PayConfirmPage::ShowPayPage(const std::string& title, const std::string& message, const std::string& submessage,
                                 const std::string& leftBtnTxt, Handler leftBtnEvtHandle, const Zarn::ResCost* cost,
                                 Handler rightBtnEvtHandle, const std::string& behavior, bool closeVisible,
                                 bool cancelable, std::shared_ptr<PageParam> pageParam) {
    if (!PrepareParam(pageParam, cost, behavior))
        return;
    DialogPage::Show(title, message, submessage, leftBtnTxt, std::move(leftBtnEvtHandle), "Ok",
                     std::move(rightBtnEvtHandle), closeVisible, cancelable, std::move(pageParam));
}

void PayConfirmPage::ShowPayPage(const std::string& title, const std::string& message, const std::string& submessage,
                                 Handler centerBtnEvtHandle, const Zarn::ResCost* cost, const std::string& behavior,
                                 bool closeVisible, bool cancelable, std::shared_ptr<PageParam> pageParam) {
    if (!PrepareParam(pageParam, cost, behavior))
        return;
    DialogPage::Show(title, message, submessage, "Ok", std::move(centerBtnEvtHandle), closeVisible, cancelable,
                     std::move(pageParam));
}

// Icon, amount and affordability come from the same cost, so they cannot disagree. The
// affordability is worked out at this call and does not follow later changes of the holding.
void PayConfirmPage::SetCost(const Zarn::ResCost& cost) {
    _privateCostIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite(cost.CostType, false));
    _privateCostValueProperty.SetValue(cost.CostValue);
    _privateIsEnoughMoneyProperty.SetValue(Zarn::ResHelper::IsResEnough(cost, false));
}

void PayConfirmPage::OnBringIn() {
    DialogPage::OnBringIn();
    engine::Value value;
    const bool hasBehaviour = Param.TryGetValue("behavior", value) && !value.ToString().empty();
    // The order matters: the active flag is computed from the text set here, and the caption from
    // both. A missing behaviour gives an empty text, a false flag and the "Buy" caption. Since the
    // flag tests the translated text, a key with an empty translation ends the same way.
    _privateBehaviourProperty.SetValue(hasBehaviour ? Zarn::LanguageManager::GetValue(value.ToString()) : "");
    _privateBehaviorActiveProperty.SetValue(!Behaviour().empty());
    _privatePayTextProperty.SetValue(BehaviorActive() ? Behaviour() : Zarn::LanguageManager::GetValue("Buy"));
    if (Param.TryGetValue("cost", value))
        SetCost(Zarn::ResCost::FromString(value.ToString()));
}

void PayConfirmPage::OnFinishDismiss(bool destroyed) {
    DialogPage::OnFinishDismiss(destroyed);
    // While the page counts as shown its parameters are still in use, so they are dropped only
    // otherwise.
    if (!Shown)
        Param.Clear();
}

} // namespace ZarnGUI
