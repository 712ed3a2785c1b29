/*
 * Fills two bound lists, the premiums on offer and the modules held, from the premium table, the
 * premiums profile and the player's resources. Refresh rebuilds both in full when the page comes
 * in or a followed profile changes. Between those, OnFrame gathers time and calls RefreshPerSec,
 * which rewrites just the time fields. The two passes are tied by position: row i of the premium
 * list stands for displayPremiums[i].
 */
#include "game/hangar/weapons/weapon_premium.h"

#include "engine/scene/time.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/progression/premium.h"
#include "game/planes/progression/premium_cfg_data.h"
#include "game/planes/progression/premiums_profile.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

const engine::Color kOwnColor(51.0f / 255.0f, 51.0f / 255.0f, 51.0f / 255.0f, 1.0f);

// Trims a list to the count just filled, so rows left from a longer earlier refresh don't linger.
// A list that is already short enough is left alone.
template <typename T>
void RemoveFrom(Collection<T>& list, int count) {
    while (list.Count() > count)
        list.Remove(list.Count() - 1);
}

} // namespace

std::string Weapon_Premium::GetDesc(const Premium& row) {
    return LocalizeUtils::GetPremiumDesc(row);
}

void Weapon_Premium::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void Weapon_Premium::OnProfileUpdated() {
    Refresh();
}

// The list is filled before the first tick, because RefreshPerSec updates existing rows and adds
// none.
void Weapon_Premium::OnBringIn() {
    Refresh();
    _secondTimer = 0.0f;
    _ticking = true;
    RefreshPerSec();
}

void Weapon_Premium::OnDismiss(bool destroyed) {
    _ticking = false;
    AbstractPage::OnDismiss(destroyed);
}

void Weapon_Premium::OnFrame() {
    if (!_ticking)
        return;
    // Unscaled time keeps the countdown running at real speed when the game's time scale changes.
    _secondTimer += engine::Time::UnscaledDeltaTime();
    if (_secondTimer >= 1.0f) {
        // The remainder is carried over so that ticks don't drift: 0.99 s plus a 0.02 s frame
        // gives 1.01, and 0.01 counts towards the next second.
        _secondTimer -= 1.0f;
        RefreshPerSec();
    }
}

void Weapon_Premium::Refresh() {
    const auto table = CfgDataCollection::GetTextCfg<PremiumCfgData>();
    const auto premiums = ProfileMgr::PremiumsProfile();
    int index = 0;
    for (const PremiumType type : PremiumCfgData::displayPremiums) {
        auto item = UIBindingHelper::GetItem(index++, _privatePremiumList);
        const auto row = table->GetPremium(type);
        item->data = row;
        // Id 0 marks a type without a table row. Its row keeps its place, so the positions still
        // match displayPremiums, and RefreshPerSec passes over it.
        item->SetId(row ? row->Id : 0);
        const float remaining = premiums->GetTimeLeft(type);
        item->SetTitle(LocalizeUtils::GetPremiumName(type));
        item->SetIcon(row ? UIDataUtils::GetPremiumSprite_Small(row->Id) : std::string());
        item->SetLeftTime(TimeFormatter::FormatTime(remaining, TimeFormatter::TimeUnitType::t1));
        item->SetHasTime(remaining > 0.0f);
        item->SetPurchaseTime(row ? TimeFormatter::FormatTime(row->Time, TimeFormatter::TimeUnitType::t1) : "");
        item->SetDesc(row ? GetDesc(*row) : std::string());
        // Stays 0 when there is no table row, so the trim below then empties the price list.
        int cost = 0;
        if (row) {
            for (const ResCost& price : row->Price) {
                auto entry = UIBindingHelper::GetItem(cost++, item->PriceList());
                entry->SetIcon(UIDataUtils::GetCostSprite(price.CostType, false));
                entry->SetVal(std::to_string(price.CostValue));
                const bool enough = ResHelper::IsResEnough(price, false);
                entry->SetValColor(enough ? engine::Color::White() : UIDataUtils::RED_TXT_COLOR);
                entry->SetIsShort(!enough);
            }
        }
        RemoveFrom(item->PriceList(), cost);
    }
    RemoveFrom(_privatePremiumList, index);

    int own = 0;
    // Modules that are not held take no place in the list: with 2 of P1 and 5 of P4, P4 lands at
    // index 1 and own ends at 2.
    for (const char* id : {"P1", "P2", "P3", "P4", "P5", "P6"}) {
        const std::int32_t amount = ResHelper::GetResAmount(id);
        if (amount <= 0)
            continue;
        auto entry = UIBindingHelper::GetItem(own++, _privateOwnList);
        entry->costType = id;
        entry->SetIcon(UIDataUtils::GetCostSprite(id, false));
        entry->SetVal(std::to_string(amount));
        entry->SetValColor(kOwnColor);
        entry->SetIsShort(false);
    }
    RemoveFrom(_privateOwnList, own);
    _privateHasOwnModulesProperty.SetValue(own > 0);
}

void Weapon_Premium::RefreshPerSec() {
    const auto premiums = ProfileMgr::PremiumsProfile();
    // Bounded by both sizes, since the list is empty until the first Refresh.
    for (int i = 0; i < _privatePremiumList.Count() && i < static_cast<int>(PremiumCfgData::displayPremiums.size());
         ++i) {
        auto item = _privatePremiumList.GetItem(i);
        if (item->Id() <= 0)
            continue;
        const float remaining = premiums->GetTimeLeft(PremiumCfgData::displayPremiums[i]);
        item->SetLeftTime(TimeFormatter::FormatTime(remaining, TimeFormatter::TimeUnitType::t1));
        item->SetHasTime(remaining > 0.0f);
    }
}

} // namespace ZarnGUI
