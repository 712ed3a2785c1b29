/*
 * Works out whether diamonds can make up a shortfall and shows either that offer or the way to the
 * store. The missing costs, the diamond amount and the actions arrive in Param, and Fill turns
 * them into title, warning, captions and rows, both at bring-in and at refresh. The flag Fill
 * leaves in UseDiamond decides what the OK button does. Actions and rows are released once the
 * page has been dismissed and is no longer shown.
 */
#include "game/store/pop_page_need_more_money.h"

#include "engine/reflect/convert.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

using Zarn::ResCost;
using Zarn::ResHelper;

PopPage_NeedMoreMoney::PopPage_NeedMoreMoney() {
    _privateCloseVisibleProperty.SetValue(true);
    _privateNeedDiamondColorProperty.SetValue(engine::Color::White());
}

void PopPage_NeedMoreMoney::OnCreate() {}

void PopPage_NeedMoreMoney::OnBringIn() {
    Fill();
}

void PopPage_NeedMoreMoney::OnRefresh() {
    AbstractPage::OnRefresh();
    Fill();
}

// Reads the parameters, decides between the diamond offer and the store, then rebuilds the rows.
// With no missing entries it returns after taking the actions, leaving the displayed properties
// and rows untouched.
void PopPage_NeedMoreMoney::Fill() {
    missingList.clear();
    callBack = {};
    engine::Value value;
    // Consumed, so that a refresh without a new list leaves the page as it stands.
    if (Param.TryGetValue("missingList", value) && value.AsList() != nullptr) {
        for (const engine::Value& entry : value.AsList()->Items())
            missingList.push_back(ResCost::FromString(entry.ToString()));
        Param.Remove("missingList");
    }
    // Unlike the list, the handle stays in Param, so a refresh restores the action that
    // OnTapUseDiamond has just emptied.
    if (Param.TryGetValue("handle", value))
        callBack = engine::FromValue<Action>(value);
    if (Param.TryGetValue("onTapClose", value))
        onTapClose = engine::FromValue<Action>(value);
    const std::int32_t coveredDiamond = Param.TryGet<std::int32_t>("diamond", 0);
    if (missingList.empty())
        return;

    // The rows show what the player lacks: the resources themselves while diamonds can cover them,
    // the diamonds still wanting once they cannot.
    std::vector<ResCost> shown = missingList;
    // Diamonds cannot pay for missing diamonds, so a single such entry rules out the offer,
    // whatever else is missing.
    bool useDiamond = true;
    for (const ResCost& cost : missingList) {
        if (ResHelper::UnifyResId(cost.CostType) == "diamond")
            useDiamond = false;
    }
    if (useDiamond) {
        // With 50 already covered and 30 for the missing resources, need is 80. A player holding
        // 100 gets the offer; one holding 60 gets a single row asking for 20 diamonds.
        const std::int32_t need = coveredDiamond + ResHelper::CalDiamondForMissing(missingList);
        _privateNeedDiamondProperty.SetValue(need);
        if (ResHelper::GetResAmount("diamond") >= need) {
            _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("UseDiamond"));
            _privateWarnProperty.SetValue(Zarn::LanguageManager::GetValue("BuyMissingResources"));
            _privateNeedDiamondColorProperty.SetValue(engine::Color::White());
        } else {
            useDiamond = false;
            shown = {ResCost("diamond", need - ResHelper::GetResAmount("diamond"))};
        }
    }
    // Set only now, because the balance check above can still turn the offer down.
    _privateUseDiamondProperty.SetValue(useDiamond);
    if (!useDiamond) {
        _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("NotEnoughDiamond"));
        _privateWarnProperty.SetValue(Zarn::LanguageManager::GetValue("MoreDiamond"));
        _privateLeftBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue("Cancel"));
        _privateRightBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue("Store"));
    }

    int row = 0;
    for (const ResCost& cost : shown) {
        // Skipped before row advances, so the rows stay without gaps and row ends as the number
        // filled, which the trimming below relies on.
        if (cost.CostValue <= 0)
            continue;
        auto item = Zarn::UIBindingHelper::GetItem(row++, _privateLackList);
        item->SetIcon(Zarn::UIDataUtils::GetCostSprite(cost.CostType, false));
        item->SetVal(cost.CostValue);
        const float scale = IconScale(cost.CostType);
        item->SetScale(engine::Vector3(scale, scale, scale));
        item->SetMoneyEnough(false);
    }
    // A shorter list than the one shown before must not leave that list's further rows on show.
    while (_privateLackList.Count() > row)
        _privateLackList.Remove(_privateLackList.Count() - 1);
}

float PopPage_NeedMoreMoney::IconScale(const std::string& resId) {
    switch (ResHelper::GetCostCategory(resId)) {
    case Zarn::CostCategory::PrototypeModules:
        return 0.4f;
    case Zarn::CostCategory::Chip:
        return 0.6f;
    default:
        return 1.0f;
    }
}

void PopPage_NeedMoreMoney::OnTapOK() {
    if (UseDiamond())
        OnTapUseDiamond();
    else
        OnTapShop();
}

void PopPage_NeedMoreMoney::OnTapUseDiamond() {
    // Taken first: a page that leaves at once forgets its actions.
    const Action handle = callBack;
    callBack = {};
    // The balance is read again, as it may have changed since Fill. The page is hidden or
    // refreshed before the action runs, because the action may itself bring up the
    // missing-resources page, and a later hide could take that one away.
    if (ResHelper::GetResAmount("diamond") >= NeedDiamond())
        PageMgr::Hide(PageName, true, false);
    else
        OnRefresh();
    if (handle)
        handle();
}

void PopPage_NeedMoreMoney::OnTapShop() {
    PageMgr::HideAllPopPage(false);
    PageHepler::ToStore(PageHepler::StoreType::Diamond);
}

void PopPage_NeedMoreMoney::OnTapClose() {
    // Run before the base class closes the page, since OnFinishDismiss empties this action.
    if (onTapClose)
        onTapClose();
    AbstractPage::OnTapClose();
}

void PopPage_NeedMoreMoney::OnFinishDismiss(bool destroyed) {
    AbstractPage::OnFinishDismiss(destroyed);
    // A page that is on show again keeps its parameters, rows and actions.
    if (Shown)
        return;
    Param.Clear();
    _privateLackList.Clear();
    callBack = {};
    onTapClose = {};
}

} // namespace ZarnGUI
