/*
 * Fills the information tab with one pilot's figures, taken from the record passed under "profile"
 * or from the player's own profiles, then builds the honour wall from a JSON text. `OnBringIn`
 * picks the source and passes the matching text to `ShowChampionsRwdWall`, which gets its rows
 * from `HonourWall` and sets up one list item for each. An item keeps its season key and reward
 * code, and a later tap turns these into a name and description. `ShowPlayerProfile` and
 * `ShowUserProfile` write the same properties, so a figure added to one needs its counterpart in
 * the other, or the former pilot's value remains.
 */
#include "game/social/profile/person_info.h"

#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/mail/battle_record_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/season/medal_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_direction.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

constexpr float kSmallGoldScale = 0.55f;
constexpr float kIconScale = 0.6f;

std::string FlyTime(double seconds) {
    return Zarn::TimeFormatter::FormatFlyTime(seconds, Zarn::TimeFormatter::TimeUnitType::t1);
}

/// The season number after the leading "S"; keys without one sort first.
std::int32_t SeasonNumber(const std::string& key) {
    // "S12" gives 12. The first character is dropped without a look at it, so "X7" gives 7; "S"
    // alone is too short and gives -1, as does a rest that does not parse.
    return key.size() > 1 ? engine::NumberParse::TryParseInt32(key.substr(1)).value_or(-1) : -1;
}

} // namespace

void PersonInfoChampionsHonourItem::SetUp(const std::string& season, const std::string& code) {
    _privateSeasonTitleProperty.SetValue(season);
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetChampionsRewardIcon(code, false));
    _privateConstTypeProperty.SetValue(code);
    // Whole codes are compared, so just these three get 0.55 and any other code gets 0.6.
    const bool smallGold = code == "JB-1" || code == "JB-2" || code == "JB-3";
    _privateIconScaleProperty.SetValue(smallGold ? kSmallGoldScale : kIconScale);
}

// The item stores no season number; it is worked out again from the title, and is -1 for a title
// without one.
void PersonInfoChampionsHonourItem::OnTapIcon() {
    std::string name;
    std::string desc;
    Zarn::LocalizeUtils::GetChampionsRewardNameAndDesc(ConstType(), SeasonNumber(SeasonTitle()), name, desc);
    const auto param = PageParam::Hash("title", name, "msg", desc, "posOffset", engine::Vector2{0.0f, -37.0f});
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Bottom, param.get());
}

std::vector<std::pair<std::string, std::string>> Person_Info::HonourWall(const std::string& championsLeaguehRwd) {
    std::vector<std::pair<std::string, std::string>> rows;
    // Each step yields null once an earlier one has failed, so broken text, a root that is no
    // object and a missing or unsuitable "rwd" all meet in the single test below.
    const auto parsed = engine::Json::TryParse(championsLeaguehRwd);
    const auto root = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* rwdValue = root ? root->Find("rwd") : nullptr;
    const auto rwd = rwdValue ? rwdValue->AsDict() : nullptr;
    if (rwd == nullptr)
        return rows;
    // The presence of "wall" alone decides. An empty one, or one that is no list, gives no rows
    // and does not fall back to the latest seasons.
    if (const engine::Value* wallValue = root->Find("wall")) {
        const auto wall = wallValue->AsList();
        // The limit counts rows taken, not entries read, so a season missing from "rwd" makes room
        // for the next. A wall of S1, S9, S3, S4 without a reward for S9 gives S1, S3, S4. A
        // season listed twice takes two rows.
        for (std::size_t i = 0; wall && i < wall->Count() && rows.size() < kWallRows; ++i) {
            const std::string key = (*wall)[i].ToString();
            if (const engine::Value* code = rwd->Find(key))
                rows.emplace_back(key, code->ToString());
        }
        return rows;
    }
    std::vector<std::pair<std::int32_t, std::string>> seasons;
    for (const auto& entry : *rwd)
        seasons.emplace_back(SeasonNumber(entry.key), entry.key);
    // Pairs compare by number first and by key on a tie. Sorting the keys as text would put "S10"
    // before "S9".
    std::sort(seasons.begin(), seasons.end());
    std::vector<std::string> keys;
    for (const auto& season : seasons)
        keys.push_back(season.second);
    // Five seasons give first = 2, so the third to fifth are shown. The comparison is needed
    // because the sizes are unsigned: 2 - 3 would wrap to a huge index.
    const std::size_t first = keys.size() > kWallRows ? keys.size() - kWallRows : 0;
    // `At` is given only keys that were read from `rwd` itself, so each has an entry.
    for (std::size_t i = first; i < keys.size(); ++i)
        rows.emplace_back(keys[i], rwd->At(keys[i]).ToString());
    return rows;
}

void Person_Info::OnBringIn() {
    playerPro = Param.TryGet<std::shared_ptr<Zarn::PlayerProfile>>("profile");
    if (Param.ContainsKey("profile")) {
        if (playerPro)
            ShowPlayerProfile(*playerPro);
    } else {
        ShowUserProfile();
    }
    ShowChampionsRwdWall(playerPro ? playerPro->ChampionsLeaguehRwd()
                                   : Zarn::UserProfile::Inst().ChampionsLeaguehRwd());
    if (engine::ScrollRect* view = scroll.Get())
        view->SetVerticalNormalizedPosition(1.0f);
}

void Person_Info::OnDismiss(bool destroyed) {
    // A "profile" left in `Param` would make the next showing present the same pilot again, even
    // when it was opened without one.
    Param.Clear();
    AbstractPage::OnDismiss(destroyed);
}

// Copies the figures once; nothing here follows later changes of the record, which appear at the
// next showing. Times and the plane count go in as text, the other figures as numbers.
void Person_Info::ShowPlayerProfile(const Zarn::PlayerProfile& profile) {
    _privateCurrentMedalValueProperty.SetValue(profile.CurrentSeasonMedal);
    _privatePVP1TimeProperty.SetValue(FlyTime(profile.PVP1TotalTime));
    _privatePVP1CountProperty.SetValue(profile.PVP1Count);
    _privatePVP1WinCountProperty.SetValue(profile.PVP1WinCount);
    _privatePVP2TimeProperty.SetValue(FlyTime(profile.PVP2TotalTime));
    _privatePVP2CountProperty.SetValue(profile.PVP2Count);
    _privatePVP2WinCountProperty.SetValue(profile.PVP2WinCount);
    _privatePVP4TimeProperty.SetValue(FlyTime(profile.PVP4TotalTime));
    _privatePVP4CountProperty.SetValue(profile.PVP4Count);
    _privatePVP4WinCountProperty.SetValue(profile.PVP4WinCount);
    _privatePlaneOwnedValueProperty.SetValue(std::to_string(profile.OwnedPlaneCount));
    _privateTotalFlyTimeValueProperty.SetValue(FlyTime(profile.TotalTime));
    _privateChallengeJoinCountProperty.SetValue(profile.TZCnt);
    _privateChallengeWinBpProperty.SetValue(profile.TZGotBp);
    _privateChallengeWinProperty.SetValue(profile.TZWinCnt);
    _privateActJoinCountProperty.SetValue(profile.HDCnt);
    _privateActWinBpProperty.SetValue(profile.HDGotBp);
    _privateActWinProperty.SetValue(profile.HDWinCnt);
    _privateEmpireJoinCountProperty.SetValue(profile.TerritoryBattleCnt);
    _privateEmpireWinCountProperty.SetValue(profile.TerritoryBattleWinCnt);
}

// The same figures as `ShowPlayerProfile`, but gathered from three profiles: medals, planes and
// battle records.
void Person_Info::ShowUserProfile() {
    _privateCurrentMedalValueProperty.SetValue(Zarn::ProfileMgr::Get<Zarn::MedalProfile>()->GetCurrentSeasonMedal());
    _privatePlaneOwnedValueProperty.SetValue(
        std::to_string(Zarn::ProfileMgr::Get<Zarn::PlaneProfile>()->GetOwnedPlanesCount()));
    const auto record = Zarn::ProfileMgr::Get<Zarn::BattleRecordProfile>();
    _privatePVP1TimeProperty.SetValue(FlyTime(record->PVP1TotalTime()));
    _privatePVP1CountProperty.SetValue(record->PVP1Count());
    _privatePVP1WinCountProperty.SetValue(record->PVP1WinCount());
    _privatePVP2TimeProperty.SetValue(FlyTime(record->PVP2TotalTime()));
    _privatePVP2CountProperty.SetValue(record->PVP2Count());
    _privatePVP2WinCountProperty.SetValue(record->PVP2WinCount());
    _privatePVP4TimeProperty.SetValue(FlyTime(record->PVP4TotalTime()));
    _privatePVP4CountProperty.SetValue(record->PVP4Count());
    _privatePVP4WinCountProperty.SetValue(record->PVP4WinCount());
    _privateTotalFlyTimeValueProperty.SetValue(FlyTime(record->TotalTime()));
    _privateChallengeJoinCountProperty.SetValue(record->TZCnt());
    _privateChallengeWinBpProperty.SetValue(record->TZGotBp());
    _privateChallengeWinProperty.SetValue(record->TZWinCnt());
    _privateActJoinCountProperty.SetValue(record->HDCnt());
    _privateActWinBpProperty.SetValue(record->HDGotBp());
    _privateActWinProperty.SetValue(record->HDWinCnt());
    _privateEmpireJoinCountProperty.SetValue(record->TerritoryBattleCnt());
    _privateEmpireWinCountProperty.SetValue(record->TerritoryBattleWinCnt());
}

void Person_Info::ShowChampionsRwdWall(const std::string& championsLeaguehRwd) {
    const auto rows = HonourWall(championsLeaguehRwd);
    // Parsed here as well because an empty result of `HonourWall` does not tell an unusable text
    // from a valid one without rows.
    const auto parsed = engine::Json::TryParse(championsLeaguehRwd);
    const auto root = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* rwd = root ? root->Find("rwd") : nullptr;
    // An unusable text only clears the flag; the list items are not touched.
    if (rwd == nullptr || !rwd->AsDict()) {
        _privateHavChampionsHonourProperty.SetValue(false);
        return;
    }
    // Items are taken by index and overwritten, then the surplus is cut. Going from three rows to
    // two rewrites items 0 and 1 and drops the third.
    for (std::size_t i = 0; i < rows.size(); ++i)
        Zarn::UIBindingHelper::GetItem(static_cast<int>(i), _privateChampionsHonourList)
            ->SetUp(rows[i].first, rows[i].second);
    PageHepler::RemoveMoreoutItem(static_cast<int>(rows.size()), &_privateChampionsHonourList);
    // A valid "rwd" can still give no rows, for instance when it has none of the seasons on the
    // wall; the flag is then false too.
    _privateHavChampionsHonourProperty.SetValue(!rows.empty());
}

} // namespace ZarnGUI
