/*
 * Keeps what the player has already looked at, in the local user profile. Single-use marks are
 * done once their key pair is recorded, multiple-use marks are pending while their key is in a
 * list, and period marks are done while the stored period equals the one asked about. Changes are
 * saved as they happen. For single-use marks only a small recent record is written then, and Load
 * merges it into the full one at the next start of the component.
 */
#include "game/ui/pages/marks/mark_storage.h"

#include "engine/base/enum_types.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"

#include <algorithm>
#include <typeindex>

namespace Zarn {

namespace {

// The sub key for marks that have a main key alone. The one-argument SingleUseClick writes it and
// the NeedCheck questions ask for it, so both sides must use this same constant.
constexpr std::string_view kNoSubKey = "";

bool Holds(const std::vector<std::string>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

} // namespace

// The text made here is the key that gets saved, so a change to it would leave earlier records
// unfound. Both KeyOf overloads feed the same dictionaries, so a member of each enum with equal
// text would share one record.
std::string MarkStorage::KeyOf(CusMarkId id) {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(CusMarkId), static_cast<std::int64_t>(id)));
}

std::string MarkStorage::KeyOf(ConstMark id) {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(ConstMark), static_cast<std::int64_t>(id)));
}

// Reads the profile at once, so ProfileMgr::LocalUserProfile must be usable before this component
// is added.
void MarkStorage::Construct() {
    Load();
}

void MarkStorage::Release() {}

void MarkStorage::Load() {
    std::map<std::string, std::vector<std::string>> recent;
    LoadDic(TMP_SINGLE_USE, recent);
    LoadDic(SINGLE_USE, singleUseDic);
    // What was recorded since the last load joins the full record, old entries first.
    for (const auto& [key, subKeys] : recent) {
        // With x in the full list and x, y in the recent one, the result is x, y: the check keeps
        // an entry found in both from being doubled.
        std::vector<std::string>& list = singleUseDic[key];
        for (const std::string& subKey : subKeys) {
            if (!Holds(list, subKey))
                list.push_back(subKey);
        }
    }
    // The full record is saved before the recent one is deleted. A stop between the two leaves
    // entries in both, which the next merge sorts out; the other order could lose them.
    SaveDic(SINGLE_USE, singleUseDic);
    DeleteCache(TMP_SINGLE_USE);
    multipleUseList = LoadList(MULTIPLE_USE);
    LoadDic(PERIOD_USE, periodUseDic);
}

// Only the exact pair counts: a main key recorded with other sub keys, or with an empty list,
// still needs its click.
bool MarkStorage::NeedSingleClick(std::string_view mainKey, std::string_view subKey) const {
    const auto found = singleUseDic.find(std::string(mainKey));
    return found == singleUseDic.end() || !Holds(found->second, subKey);
}

void MarkStorage::SingleUseClick(std::string_view mainKey) {
    std::vector<std::string>& list = singleUseDic[std::string(mainKey)];
    if (Holds(list, kNoSubKey))
        return;
    AddToTmpDic(mainKey, {std::string(kNoSubKey)});
    list.emplace_back(kNoSubKey);
}

// Records only what is new. With "1" already held, the sub keys "1", "2", "2" leave just "2",
// since fresh is checked as well as the stored list. If nothing is new, nothing is saved.
void MarkStorage::SingleUseClick(std::string_view mainKey, const std::vector<std::string>& subKeys) {
    std::vector<std::string>& list = singleUseDic[std::string(mainKey)];
    std::vector<std::string> fresh;
    for (const std::string& subKey : subKeys) {
        if (!Holds(list, subKey) && !Holds(fresh, subKey))
            fresh.push_back(subKey);
    }
    if (fresh.empty())
        return;
    AddToTmpDic(mainKey, fresh);
    list.insert(list.end(), fresh.begin(), fresh.end());
}

void MarkStorage::SingleUseClick(CusMarkId mainKey) {
    SingleUseClick(KeyOf(mainKey));
}

// Saves everything recorded by clicks on this component, not just the new entries, because each
// save writes the dictionary as a whole under its key.
void MarkStorage::AddToTmpDic(std::string_view mainKey, const std::vector<std::string>& subKeys) {
    std::vector<std::string>& list = tmpSingleUseDic[std::string(mainKey)];
    list.insert(list.end(), subKeys.begin(), subKeys.end());
    SaveDic(TMP_SINGLE_USE, tmpSingleUseDic);
}

// Here presence means that a click is needed, the reverse of the single-use record.
// MultipleUseClick removes the key, after which it can be set again.
void MarkStorage::MultipleUseSet(std::string_view mainKey) {
    if (Holds(multipleUseList, mainKey))
        return;
    multipleUseList.emplace_back(mainKey);
    SaveList(MULTIPLE_USE, multipleUseList);
}

void MarkStorage::MultipleUseSet(const std::vector<std::string>& keys) {
    const std::size_t before = multipleUseList.size();
    for (const std::string& key : keys) {
        if (!Holds(multipleUseList, key))
            multipleUseList.push_back(key);
    }
    // The list only grows in the loop, so a larger size means that something was added; a batch
    // costs one save at most.
    if (multipleUseList.size() > before)
        SaveList(MULTIPLE_USE, multipleUseList);
}

void MarkStorage::MultipleUseClick(std::string_view mainKey) {
    // std::erase returns how many entries it removed, so a click on a key that was not pending
    // saves nothing.
    if (std::erase(multipleUseList, mainKey) > 0)
        SaveList(MULTIPLE_USE, multipleUseList);
}

bool MarkStorage::NeedMultipleClick(std::string_view mainKey) const {
    return Holds(multipleUseList, mainKey);
}

// Keeps one period for each main key, and a new one replaces the old.
void MarkStorage::PeriodSet(std::string_view mainKey, std::string_view period) {
    const auto found = periodUseDic.find(std::string(mainKey));
    if (found != periodUseDic.end() && found->second == period)
        return;
    periodUseDic[std::string(mainKey)] = std::string(period);
    SaveDic(PERIOD_USE, periodUseDic);
}

// Numbers are stored as decimal text, so the period 7 and the period "7" are the same to
// NeedPeriodClick.
void MarkStorage::PeriodSet(std::string_view mainKey, std::int32_t period) {
    PeriodSet(mainKey, std::to_string(period));
}

// Compares for equality, not order: after 6 has replaced 5, asking about 5 answers true again.
bool MarkStorage::NeedPeriodClick(std::string_view mainKey, std::string_view period) const {
    const auto found = periodUseDic.find(std::string(mainKey));
    return found == periodUseDic.end() || found->second != period;
}

bool MarkStorage::NeedPeriodClick(std::string_view mainKey, std::int32_t period) const {
    return NeedPeriodClick(mainKey, std::to_string(period));
}

std::string MarkStorage::PeriodGetText(std::string_view mainKey) const {
    const auto found = periodUseDic.find(std::string(mainKey));
    return found == periodUseDic.end() ? std::string() : found->second;
}

// Zero can mean a missing key, a text that is not a number, a number too large for int, or a
// stored 0; PeriodHasKey tells the first apart. std::stoi stops at the first character that does
// not fit, so "12ab" gives 12.
std::int32_t MarkStorage::PeriodGetInt(std::string_view mainKey) const {
    const std::string text = PeriodGetText(mainKey);
    try {
        return text.empty() ? 0 : std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

bool MarkStorage::PeriodHasKey(std::string_view mainKey) const {
    return periodUseDic.contains(std::string(mainKey));
}

// This and the questions below stay true until the matching setter has been called with false;
// each pair must build its key from the same enum member.
bool MarkStorage::NeedCheckGroupPage() const {
    return NeedSingleClick(KeyOf(CusMarkId::CheckGroupPage), kNoSubKey);
}
bool MarkStorage::NeedCheckFriendPage() const {
    return NeedSingleClick(KeyOf(CusMarkId::CheckFriendPage), kNoSubKey);
}
bool MarkStorage::NeedCheckTeamPage() const {
    return NeedSingleClick(KeyOf(CusMarkId::CheckTeamPage), kNoSubKey);
}
bool MarkStorage::NeedCheckFirstRewardPage() const {
    return NeedSingleClick(KeyOf(ConstMark::FirstCharge), kNoSubKey);
}
bool MarkStorage::NeedCheckSettingCustom() const {
    return NeedSingleClick(KeyOf(ConstMark::Setting_Custom), kNoSubKey);
}
bool MarkStorage::NeedCheckCommonUserGuide() const {
    return NeedSingleClick(KeyOf(ConstMark::CommonUserGuide), kNoSubKey);
}
bool MarkStorage::NeedCheckPrivacy() const {
    return NeedSingleClick(KeyOf(ConstMark::Privacy), kNoSubKey);
}
// Uses the TerritoryUnlock key in the single-use record, apart from the territory period below,
// which is kept under WorldMap in the period record.
bool MarkStorage::NeedCheckWorldMap() const {
    return NeedSingleClick(KeyOf(ConstMark::TerritoryUnlock), kNoSubKey);
}

// Only false has an effect, here and in the setters below: it records the look. True does not
// bring a mark back, as single-use entries are not removed.
void MarkStorage::SetNeedCheckGroupPage(bool need) {
    if (!need)
        SingleUseClick(CusMarkId::CheckGroupPage);
}
void MarkStorage::SetNeedCheckFriendPage(bool need) {
    if (!need)
        SingleUseClick(CusMarkId::CheckFriendPage);
}
void MarkStorage::SetNeedCheckTeamPage(bool need) {
    if (!need)
        SingleUseClick(CusMarkId::CheckTeamPage);
}
void MarkStorage::SetNeedCheckFirstRewardPage(bool need) {
    if (!need)
        SingleUseClick(KeyOf(ConstMark::FirstCharge));
}
void MarkStorage::SetNeedCheckSettingCustom(bool need) {
    if (!need)
        SingleUseClick(KeyOf(ConstMark::Setting_Custom));
}
void MarkStorage::SetNeedCheckCommonUserGuide(bool need) {
    if (!need)
        SingleUseClick(KeyOf(ConstMark::CommonUserGuide));
}
void MarkStorage::SetNeedCheckPrivacy(bool need) {
    if (!need)
        SingleUseClick(KeyOf(ConstMark::Privacy));
}
void MarkStorage::SetNeedCheckWorldMap(bool need) {
    if (!need)
        SingleUseClick(KeyOf(ConstMark::TerritoryUnlock));
}

// The index becomes the sub key, so each page is noted by itself: seeing page 3 records "3" and
// leaves page 4 still to be seen.
bool MarkStorage::NeedCheckPilotExchangePage(std::int32_t idx) const {
    return NeedSingleClick(KeyOf(CusMarkId::PilotExchange), std::to_string(idx));
}
void MarkStorage::CheckedPilotExchangePage(std::int32_t idx) {
    SingleUseClick(KeyOf(CusMarkId::PilotExchange), {std::to_string(idx)});
}
// True until this very festival id is noted. Only the last id is kept, so noting another one makes
// this one count as unseen again.
bool MarkStorage::HaveFestivalGift(std::int32_t festivalId) const {
    return NeedPeriodClick(KeyOf(CusMarkId::FestivalGift), festivalId);
}
void MarkStorage::CheckedFestivalGift(std::int32_t festivalId) {
    PeriodSet(KeyOf(CusMarkId::FestivalGift), festivalId);
}
bool MarkStorage::HaveFestivalPush(std::string_view productId) const {
    return NeedPeriodClick(KeyOf(CusMarkId::FestivalPush), productId);
}
void MarkStorage::CheckedFestivalPush(std::string_view productId) {
    PeriodSet(KeyOf(CusMarkId::FestivalPush), productId);
}
bool MarkStorage::HaveUsualPush(std::string_view pushPlaneCode) const {
    return NeedPeriodClick(KeyOf(CusMarkId::UsualPush), pushPlaneCode);
}
void MarkStorage::CheckedUsualPush(std::string_view pushPlaneCode) {
    PeriodSet(KeyOf(CusMarkId::UsualPush), pushPlaneCode);
}
bool MarkStorage::HaveNewPlayerGift(std::int32_t status) const {
    return NeedPeriodClick(KeyOf(CusMarkId::NewPlayerGift), status);
}
void MarkStorage::CheckedNewPlayerGift(std::int32_t status) {
    PeriodSet(KeyOf(CusMarkId::NewPlayerGift), status);
}
bool MarkStorage::HaveDailyStoreGift(std::int32_t day) const {
    return NeedPeriodClick(KeyOf(CusMarkId::DailyStoreGift), day);
}
void MarkStorage::CheckedDailyStoreGift(std::int32_t day) {
    PeriodSet(KeyOf(CusMarkId::DailyStoreGift), day);
}
// Answers true while the period differs from the last one that CheckTerritoryPeriod stored, and
// also when none is stored yet.
bool MarkStorage::IsInTerritoryPeriod(std::int32_t period) const {
    return NeedPeriodClick(KeyOf(ConstMark::WorldMap), period);
}
// Stores the period as seen and returns nothing; the question itself is IsInTerritoryPeriod.
void MarkStorage::CheckTerritoryPeriod(std::int32_t period) {
    PeriodSet(KeyOf(ConstMark::WorldMap), period);
}

// The value type picks the overload: lists of sub keys for the single-use records, plain text for
// the periods. The profile is fetched at each call and not kept.
void MarkStorage::LoadDic(std::string_view storeKey, std::map<std::string, std::vector<std::string>>& dic) {
    ProfileMgr::LocalUserProfile()->LoadDic(storeKey, dic);
}
void MarkStorage::LoadDic(std::string_view storeKey, std::map<std::string, std::string>& dic) {
    ProfileMgr::LocalUserProfile()->LoadDic(storeKey, dic);
}
void MarkStorage::SaveDic(std::string_view storeKey, const std::map<std::string, std::vector<std::string>>& dic) {
    ProfileMgr::LocalUserProfile()->SaveDic(storeKey, dic);
}
void MarkStorage::SaveDic(std::string_view storeKey, const std::map<std::string, std::string>& dic) {
    ProfileMgr::LocalUserProfile()->SaveDic(storeKey, dic);
}
std::vector<std::string> MarkStorage::LoadList(std::string_view storeKey) {
    return ProfileMgr::LocalUserProfile()->LoadStringList(storeKey);
}
void MarkStorage::SaveList(std::string_view storeKey, const std::vector<std::string>& list) {
    ProfileMgr::LocalUserProfile()->SaveList(storeKey, list);
}
void MarkStorage::SaveList(std::string_view storeKey, const std::vector<std::int32_t>& list) {
    ProfileMgr::LocalUserProfile()->SaveList(storeKey, list);
}
// Load relies on this to drop the recent single-use record once its entries are in the full one.
void MarkStorage::DeleteCache(std::string_view storeKey) {
    ProfileMgr::LocalUserProfile()->DeleteCache(storeKey);
}
bool MarkStorage::HasSaveKey(std::string_view storeKey) {
    return ProfileMgr::LocalUserProfile()->HasSaveKey(storeKey);
}

} // namespace Zarn
