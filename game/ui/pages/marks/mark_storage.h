#pragma once

#include "game/core/base/component_singleton_ac.h"
#include "game/ui/pages/marks/const_mark.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Zarn {

/// The signed-in player's "seen" records behind the marks: pages looked at once (single use),
/// plane codes that still ask for a look (multiple use) and the last period, id or day seen of
/// recurring things (period). It lives on the mark manager's object and loads the records when
/// it is created, at each hangar start. A single-use record reaches the preference store at once,
/// in the small "tmpSingleUse" record, and is folded into "singleUse" at the next load, so a click
/// rewrites only the small one.
class MarkStorage : public ComponentSingletonAC<MarkStorage> {
public:
    static constexpr std::string_view SINGLE_USE = "singleUse";
    static constexpr std::string_view MULTIPLE_USE = "multipleUse";
    static constexpr std::string_view TMP_SINGLE_USE = "tmpSingleUse";
    static constexpr std::string_view PERIOD_USE = "periodUse";
    static constexpr std::string_view FRIEND_APPLY = "FriendApply";

    /// The blueprint props whose full stock the blueprint-prop mark counts.
    static constexpr std::array<std::string_view, 10> blueprintPropList{
        "LTZHK_C", "LTZHK_B", "LTZHK_A", "LTZHK_S", "LTJZ_C", "LTJZ_B", "LTJZ_A", "LTJZ_S", "LTJZ_RY", "CJJB"};

    // Single-use records.
    bool NeedSingleClick(std::string_view mainKey, std::string_view subKey) const;
    void SingleUseClick(std::string_view mainKey);
    void SingleUseClick(std::string_view mainKey, const std::vector<std::string>& subKeys);
    void SingleUseClick(CusMarkId mainKey);
    void AddToTmpDic(std::string_view mainKey, const std::vector<std::string>& subKeys);

    // Multiple-use records.
    void MultipleUseSet(std::string_view mainKey);
    void MultipleUseSet(const std::vector<std::string>& keys);
    void MultipleUseClick(std::string_view mainKey);
    bool NeedMultipleClick(std::string_view mainKey) const;

    // Period records, compared as texts.
    void PeriodSet(std::string_view mainKey, std::string_view period);
    void PeriodSet(std::string_view mainKey, std::int32_t period);
    bool NeedPeriodClick(std::string_view mainKey, std::string_view period) const;
    bool NeedPeriodClick(std::string_view mainKey, std::int32_t period) const;
    std::string PeriodGetText(std::string_view mainKey) const;
    /// 0 when nothing, or no whole number, is stored.
    std::int32_t PeriodGetInt(std::string_view mainKey) const;
    bool PeriodHasKey(std::string_view mainKey) const;
    /// The stored value as a whole number or a text; its default when nothing is stored.
    template <typename T>
    T PeriodGet(std::string_view mainKey) const {
        if constexpr (std::is_same_v<T, std::string>)
            return PeriodGetText(mainKey);
        else
            return static_cast<T>(PeriodGetInt(mainKey));
    }

    // The named checks.
    bool NeedCheckGroupPage() const;
    bool NeedCheckFriendPage() const;
    bool NeedCheckTeamPage() const;
    bool NeedCheckFirstRewardPage() const;
    bool NeedCheckSettingCustom() const;
    bool NeedCheckCommonUserGuide() const;
    bool NeedCheckPrivacy() const;
    bool NeedCheckWorldMap() const;
    /// Setting one of these to false records the look; setting it to true does nothing, since a
    /// single-use record is never removed.
    void SetNeedCheckGroupPage(bool need);
    void SetNeedCheckFriendPage(bool need);
    void SetNeedCheckTeamPage(bool need);
    void SetNeedCheckFirstRewardPage(bool need);
    void SetNeedCheckSettingCustom(bool need);
    void SetNeedCheckCommonUserGuide(bool need);
    void SetNeedCheckPrivacy(bool need);
    void SetNeedCheckWorldMap(bool need);
    bool NeedCheckPilotExchangePage(std::int32_t idx) const;
    void CheckedPilotExchangePage(std::int32_t idx);
    bool HaveFestivalGift(std::int32_t festivalId) const;
    void CheckedFestivalGift(std::int32_t festivalId);
    bool HaveFestivalPush(std::string_view productId) const;
    void CheckedFestivalPush(std::string_view productId);
    bool HaveUsualPush(std::string_view pushPlaneCode) const;
    void CheckedUsualPush(std::string_view pushPlaneCode);
    bool HaveNewPlayerGift(std::int32_t status) const;
    void CheckedNewPlayerGift(std::int32_t status);
    bool HaveDailyStoreGift(std::int32_t day) const;
    void CheckedDailyStoreGift(std::int32_t day);
    bool IsInTerritoryPeriod(std::int32_t period) const;
    void CheckTerritoryPeriod(std::int32_t period);

    /// How many blueprint props have reached their stock limit at the player's level.
    std::int32_t GetBpPropFullStockCount() const;

    // The per-player store, by store key.
    static void LoadDic(std::string_view storeKey, std::map<std::string, std::vector<std::string>>& dic);
    static void LoadDic(std::string_view storeKey, std::map<std::string, std::string>& dic);
    static void SaveDic(std::string_view storeKey, const std::map<std::string, std::vector<std::string>>& dic);
    static void SaveDic(std::string_view storeKey, const std::map<std::string, std::string>& dic);
    static std::vector<std::string> LoadList(std::string_view storeKey);
    static void SaveList(std::string_view storeKey, const std::vector<std::string>& list);
    static void SaveList(std::string_view storeKey, const std::vector<std::int32_t>& list);
    static void DeleteCache(std::string_view storeKey);
    static bool HasSaveKey(std::string_view storeKey);

    /// The member name a record key is written as.
    static std::string KeyOf(CusMarkId id);
    static std::string KeyOf(ConstMark id);

protected:
    void Construct() override;
    void Release() override;

private:
    void Load();

    std::map<std::string, std::vector<std::string>> singleUseDic;
    std::map<std::string, std::vector<std::string>> tmpSingleUseDic;
    std::vector<std::string> multipleUseList;
    std::map<std::string, std::string> periodUseDic;
};

} // namespace Zarn
