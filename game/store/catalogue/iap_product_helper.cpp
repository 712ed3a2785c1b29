/*
 * Holds the kind-specific extras of packages in one process-wide set of maps, apart from the
 * packages themselves. The catalogue's load clears the maps and fills them through the setters,
 * which ignore packages of the wrong kind. The getters look an extra up again and answer with a
 * "not configured" value when it is absent.
 */
#include "game/store/catalogue/iap_product_helper.h"

#include "game/data/tables/cfg_data_utils.h"
#include "game/store/catalogue/iap_product.h"

#include <map>

namespace Zarn::IAP {
namespace {

// Each map keyed by Index serves a single kind, since an Index is unique at most within its kind.
// Daily rewards serve both monthly cards and weekly gifts, whose indexes may coincide, so that map
// is keyed by package address.
struct Extras {
    std::map<std::int32_t, IAPProductHelper::FirstPurchaseInfo> firstPurchaseRwd;
    std::map<const IAPProduct*, std::vector<RewardContentItem>> dailyRes;
    std::map<std::int32_t, std::string> weeklyEffect;
    std::map<std::int32_t, std::int32_t> upgradeOfferMutex;
    std::map<std::int32_t, IAPProductHelper::TeamGiftInfo> teamRedPacketInfos;
};

// Built on first use, so it does not depend on the order in which other static objects are set up.
Extras& TheExtras() {
    static Extras extras;
    return extras;
}

// Gives a pointer into the map, or null. It holds only until the entry goes, so the getters copy
// the value out at once.
template <typename Map, typename Key>
auto* Find(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

} // namespace

// An empty list of kinds matches nothing.
bool IAPProductHelper::TypeValidate(const IAPProduct& package, std::initializer_list<IAPType> kinds) {
    for (const IAPType kind : kinds) {
        if (package.IAPType == kind)
            return true;
    }
    return false;
}

void IAPProductHelper::SetFirstPurchaseRwd(const IAPProduct& package, std::int32_t diamond,
                                           engine::DateTime refreshTime, engine::DateTime lastReset) {
    // try_emplace leaves an existing entry alone: if index 2 was stored with 60 diamonds, a second
    // pack of index 2 with 120 still reads 60.
    if (TypeValidate(package, {IAPType::Diamond}))
        TheExtras().firstPurchaseRwd.try_emplace(package.Index, FirstPurchaseInfo{diamond, refreshTime, lastReset});
}

std::int32_t IAPProductHelper::GetFirstPurchaseRwd(const IAPProduct& package) {
    const auto* info = Find(TheExtras().firstPurchaseRwd, package.Index);
    // The kind is checked as well because Index alone is ambiguous: a monthly card of index 1
    // would find the entry of the diamond pack of index 1. It gets -1 instead.
    return info != nullptr && TypeValidate(package, {IAPType::Diamond}) ? info->Diamond : IAPProduct::Non_Config;
}

// Absence shows as a default DateTime here, not as -1.
engine::DateTime IAPProductHelper::GetFirstPurchaseRefreshTime(const IAPProduct& package) {
    const auto* info = Find(TheExtras().firstPurchaseRwd, package.Index);
    return info != nullptr && TypeValidate(package, {IAPType::Diamond}) ? info->RefreshTime : engine::DateTime();
}

engine::DateTime IAPProductHelper::GetFirstPurchaseLastResetTime(const IAPProduct& package) {
    const auto* info = Find(TheExtras().firstPurchaseRwd, package.Index);
    return info != nullptr && TypeValidate(package, {IAPType::Diamond}) ? info->LastTime : engine::DateTime();
}

// The address is the key, so the package must stay where it is for as long as its rewards are
// wanted.
void IAPProductHelper::SetDailyRwd(const IAPProduct& package, const std::string& rewardList) {
    if (TypeValidate(package, {IAPType::MonthlyCard, IAPType::WeeklyGift}))
        TheExtras().dailyRes.try_emplace(&package, CfgDataUtils::ParseRewardList(rewardList));
}

// Needs no kind check, since the setter admits only the two kinds and the address names one
// package. The result is a copy and outlives Clear; an unknown package gives an empty list.
std::vector<RewardContentItem> IAPProductHelper::GetDailyIAPResAsArray(const IAPProduct& package) {
    const auto* daily = Find(TheExtras().dailyRes, &package);
    return daily != nullptr ? *daily : std::vector<RewardContentItem>{};
}

void IAPProductHelper::SetWeeklyGiftEffect(const IAPProduct& package, const std::string& effect) {
    if (TypeValidate(package, {IAPType::WeeklyGift}))
        TheExtras().weeklyEffect.try_emplace(package.Index, effect);
}

// The effect is text, so "not configured" comes back as the string "-1".
std::string IAPProductHelper::GetWeeklyGiftEffect(const IAPProduct& package) {
    const auto* effect = Find(TheExtras().weeklyEffect, package.Index);
    return effect != nullptr && TypeValidate(package, {IAPType::WeeklyGift}) ? *effect
                                                                             : std::to_string(IAPProduct::Non_Config);
}

void IAPProductHelper::SetUpgradeOfferMutex(const IAPProduct& package, std::int32_t mutex) {
    if (TypeValidate(package, {IAPType::UpgradeOffer}))
        TheExtras().upgradeOfferMutex.try_emplace(package.Index, mutex);
}

std::int32_t IAPProductHelper::GetUpgradeOfferMutex(const IAPProduct& package) {
    const auto* mutex = Find(TheExtras().upgradeOfferMutex, package.Index);
    return mutex != nullptr && TypeValidate(package, {IAPType::UpgradeOffer}) ? *mutex : IAPProduct::Non_Config;
}

void IAPProductHelper::AddRedPacketInfo(const IAPProduct& package, std::int32_t count, std::int32_t diamonds) {
    // Count comes before diamonds, matching the member order of TeamGiftInfo. Both are plain
    // integers, so a swap would compile unnoticed.
    if (TypeValidate(package, {IAPType::TeamGift}))
        TheExtras().teamRedPacketInfos.try_emplace(package.Index, TeamGiftInfo{count, diamonds});
}

std::int32_t IAPProductHelper::GetRedPacketCount(const IAPProduct& package) {
    const auto* info = Find(TheExtras().teamRedPacketInfos, package.Index);
    return info != nullptr && TypeValidate(package, {IAPType::TeamGift}) ? info->RedPacketCount
                                                                         : IAPProduct::Non_Config;
}

std::int32_t IAPProductHelper::GetDiamondsInRedPacket(const IAPProduct& package) {
    const auto* info = Find(TheExtras().teamRedPacketInfos, package.Index);
    return info != nullptr && TypeValidate(package, {IAPType::TeamGift}) ? info->DiamondsInRedPacket
                                                                         : IAPProduct::Non_Config;
}

// Replaces the contents of the one shared object, so all five maps empty together and no kind
// keeps entries from the earlier load.
void IAPProductHelper::Clear() {
    TheExtras() = Extras{};
}

} // namespace Zarn::IAP
