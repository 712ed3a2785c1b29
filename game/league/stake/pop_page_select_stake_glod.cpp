/*
 * Shows a popup in which the player picks one of several gold amounts and confirms it. Each time
 * the page comes in it reads the caller's parameters, refills the rows from the misc table and
 * selects the first one. Taps then move the selection, and confirming hands the selected row's
 * amount to the caller's delegate. Dismissal drops both the selection and the list subscription.
 */
#include "game/league/stake/pop_page_select_stake_glod.h"

#include "engine/base/value.h"
#include "engine/reflect/convert.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <algorithm>

namespace ZarnGUI {

// Order and duplicates are kept, while zero and negative amounts are dropped along with unreadable
// pieces: "500,abc,0,100" gives {500, 100}.
std::vector<std::int32_t> PopPage_SelectStakeGlod::OfferedAmounts() {
    std::vector<std::int32_t> amounts;
    for (const std::string& piece :
         Zarn::DataUtil::ParseStringList(Zarn::CfgDataCollection::GetMiscCfgData()->ChampionsStakeGlods(), ','))
        if (const auto amount = engine::Value(piece).TryToInt32(); amount && *amount > 0)
            amounts.push_back(*amount);
    return amounts;
}

void PopPage_SelectStakeGlod::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("GuessByGold"));
}

void PopPage_SelectStakeGlod::OnBringIn() {
    engine::Value handle;
    // A missing parameter resets the delegate, so a page shown again does not keep an earlier
    // caller's action.
    callBack = Param.TryGetValue("callBack", handle) && !handle.IsNone() ? engine::FromValue<StakeAction>(handle)
                                                                         : StakeAction();
    engine::Value tips;
    _privateStakeTipsProperty.SetValue(Param.TryGetValue("tips", tips) && !tips.IsNone() ? tips.ToString()
                                                                                         : std::string());
    // The caller's payout for each gold staked, so that every amount says what it wins.
    engine::Value multiple;
    const double times =
        Param.TryGetValue("multiple", multiple) && !multiple.IsNone() ? multiple.TryToDouble().value_or(0.0) : 0.0;
    const std::vector<std::int32_t> amounts = OfferedAmounts();
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const auto item = Zarn::UIBindingHelper::GetItem(static_cast<int>(i), _privateGoldList);
        item->_privateCoinNumProperty.SetValue(amounts[i]);
        // The cast drops the fraction: a multiple of 1.5 on 25 gold gives 37.5, stored as 37.
        item->_privatePayNumProperty.SetValue(static_cast<int>(times * amounts[i]));
        // Sprites count from 1 and stop at kLargestPile, so rows 0 to 4 get "1", "2", "3", "3",
        // "3".
        item->_privateGoldIocnProperty.SetValue(
            Zarn::UIDataUtils::GetGoldSprite(std::to_string(std::min<std::size_t>(i + 1, kLargestPile))));
        item->_privateSelectedProperty.SetValue(false);
    }
    // Drops rows left from a longer list, working from the end so that the kept rows hold their
    // indexes.
    while (_privateGoldList.Count() > static_cast<int>(amounts.size()))
        _privateGoldList.Remove(_privateGoldList.Count() - 1);
    curSelectedItem = _privateGoldList.GetItem(0);
    if (curSelectedItem != nullptr)
        curSelectedItem->_privateSelectedProperty.SetValue(true);
    _privateGoldList.OnItemSelect.Add({this, &PopPage_SelectStakeGlod::OnSelected});
}

void PopPage_SelectStakeGlod::OnDismiss(bool destroyed) {
    curSelectedItem = nullptr;
    _privateGoldList.OnItemSelect.Remove({this, &PopPage_SelectStakeGlod::OnSelected});
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_SelectStakeGlod::OnSelected(std::shared_ptr<Zarn::ItemContext> item) {
    auto chosen = std::dynamic_pointer_cast<SelectStakeGlodItem>(item);
    if (chosen == nullptr)
        return;
    // Unmarking comes before marking, so a tap on the row already selected leaves it selected.
    if (curSelectedItem != nullptr)
        curSelectedItem->_privateSelectedProperty.SetValue(false);
    chosen->_privateSelectedProperty.SetValue(true);
    curSelectedItem = chosen;
    // Cleared, so that a second tap on the same amount is an event again.
    _privateGoldList.Select(nullptr);
}

void PopPage_SelectStakeGlod::OnTapSure() {
    // Both values are copied before Hide, because dismissal sets curSelectedItem to null and the
    // amount would then read as 0.
    const StakeAction action = callBack;
    const std::int32_t gold = curSelectedItem != nullptr ? curSelectedItem->CoinNum() : 0;
    Hide(true);
    if (action.IsSet() && gold > 0)
        action(gold);
}

void PopPage_SelectStakeGlod::OnTapClose() {
    Hide(true);
}

} // namespace ZarnGUI
