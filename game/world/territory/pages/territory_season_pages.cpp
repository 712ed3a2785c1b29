/*
 * Fills two season popups, one announcing a new territory season and one reviewing the season
 * before it. The announcement reads its id and dates from the season profile. The review takes its
 * figures from a dictionary passed as a page parameter, which is used up on bring-in, and adds the
 * squadron's name and avatar from the team profile. Both choose their title picture by season
 * number and language, and show their dates in the device's local time.
 */
#include "game/world/territory/pages/territory_season_pages.h"

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/world/territory/map/map_mgr.h"
#include "game/world/territory/season_profile.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

// Only simplified Chinese gets the Chinese picture; every other language, traditional Chinese
// included, falls back to the English one.
std::string LanguageSuffix() {
    return Zarn::LanguageManager::IsChineseSimplified() ? "_CN" : "_EN";
}

std::string DateRange(const engine::DateTime& start, const engine::DateTime& end) {
    return Zarn::DateText::DayRange(start, end);
}

// A missing key and a value that cannot be read as a number both give 0, so a review lacking a
// field still fills the page.
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

/// A server date-time text as the device's wall clock.
std::optional<engine::DateTime> ServerDateToLocal(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    const auto parsed = value != nullptr ? engine::DateTime::TryParse(value->ToString()) : std::nullopt;
    if (!parsed)
        return std::nullopt;
    // The text is the server's wall clock, so its offset is taken off to reach UTC before the
    // local conversion: with an offset of 28800 seconds, 08:00 becomes 00:00 UTC.
    const engine::DateTime utc = parsed->AddSeconds(-Zarn::TimeManager::ServerTimezoneOffsetSeconds());
    return Zarn::TimeUtil::TimestampToLocalTime(Zarn::TimeManager::GetUnixTimeStamp(utc));
}

} // namespace

void TipPage_EmpireOpen::OnBringIn() {
    Zarn::ProfileMgr::PageRecordProfile()->SyncEmpireOpenViewTime();
    // The map records the opening as seen on the next visit, even when this page is closed.
    Zarn::SGData::Put("needSyncEO", engine::Value(true), Zarn::SGData::DataScope::Game);
    const auto season = Zarn::ProfileMgr::Get<Zarn::SeasonProfile>();
    const std::int32_t id = season->TerritorySeasonId();
    // The name is built from parts, so season 3 in English asks for "GlobalWar_Open_S3_EN"; a
    // picture of that name has to exist for each season and both suffixes.
    _privateTitleIconProperty.SetValue("GlobalWar_Open_S" + std::to_string(id) + LanguageSuffix());
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("EmpireSeasonOpenTitle", id));
    _privateSeasonTimeProperty.SetValue(
        Zarn::LanguageManager::GetAddColonValue("SeasonTime") +
        DateRange(Zarn::TimeUtil::TimestampToLocalTime(season->TerritorySeasonStartAt()),
                  Zarn::TimeUtil::TimestampToLocalTime(season->TerritorySeasonEndAt())));
}

void TipPage_EmpireOpen::OnTapGo() {
    Hide(true);
    Zarn::MapMgr::EnterMap();
}

void TipPage_EmpireReview::OnBringIn() {
    engine::Value data;
    // Without a dictionary there is nothing to show, so the page hides at once. The parameter is
    // removed on both paths, which keeps a later bring-in from showing an old review again.
    if (!Param.TryGetValue("reviewData", data) || !data.AsDict()) {
        Param.Remove("reviewData");
        HideNow(false);
        return;
    }
    Param.Remove("reviewData");
    Fill(*data.AsDict());
}

void TipPage_EmpireReview::Fill(const engine::ValueDict& review) {
    using Zarn::LanguageManager;
    using Zarn::LocalizeUtils;
    // The profile already holds the new season, so the review belongs to the one before: id 4
    // gives 3, while 0 and 1 both give 1.
    const std::int32_t season = std::max(1, Zarn::ProfileMgr::Get<Zarn::SeasonProfile>()->TerritorySeasonId() - 1);
    const std::int32_t rank = IntOf(review, "Rank");
    const std::int32_t wins = IntOf(review, "Win");
    const std::int32_t losses = IntOf(review, "Lose");
    // Draws count towards the total but have no line of their own: 5 wins, 3 losses and 2 draws
    // show 10 battles, 5 won and 3 lost.
    const std::int32_t total = wins + losses + IntOf(review, "Draw");

    _privateIsChampionProperty.SetValue(rank == 1);
    _privateTitleIconProperty.SetValue("SeasonReview_S" + std::to_string(season) + LanguageSuffix());
    _privateTitleProperty.SetValue(LanguageManager::GetValue("EmpireSeasonReviewTitle", season));
    const auto start = ServerDateToLocal(review, "#start");
    const auto end = ServerDateToLocal(review, "#to");
    // Both ends must parse; if either fails, only the label is shown.
    _privateSeasonTimeProperty.SetValue(
        LanguageManager::GetAddColonValue("SeasonTime") +
        (start && end ? LocalizeUtils::FormatStringHighlight(DateRange(*start, *end), hexColor) : std::string()));
    const auto team = Zarn::ProfileMgr::Get<Zarn::TeamProfile>();
    _privateTeamAvatarProperty.SetValue(team->TeamAvatar);
    _privateTeamNameProperty.SetValue(team->TeamName);
    // A rank of 0, which IntOf also gives for a missing field, reads as not listed.
    const std::string place =
        rank > 0 ? LanguageManager::GetValue("RankingNumber", rank) : LanguageManager::GetValue("NotListed");
    _privateRankStrProperty.SetValue(LanguageManager::GetAddColonValue("SeasonRank") +
                                     LocalizeUtils::FormatStringHighlight(place, hexColor));
    _privateScoreStrProperty.SetValue(LanguageManager::GetAddColonValue("TerritoryPointLabel") +
                                      LocalizeUtils::FormatStringHighlight(IntOf(review, "Score"), hexColor));
    _privateTotalStrProperty.SetValue(
        LanguageManager::GetValue("EmpireWarTotalCount", LocalizeUtils::FormatStringHighlight(total, hexColor)));
    _privateVictoryStrProperty.SetValue(
        LanguageManager::GetValue("EmpireWarWinCount", LocalizeUtils::FormatStringHighlight(wins, hexColor)));
    _privateFailStrProperty.SetValue(
        LanguageManager::GetValue("EmpireWarLoseCount", LocalizeUtils::FormatStringHighlight(losses, hexColor)));

    const std::string reward = TerritorySeasonReward::ForRank(rank);
    // An empty reward text means the place earns nothing; the list then stays empty and the
    // trimming below clears rows left from an earlier fill.
    _privateHasRewardProperty.SetValue(!reward.empty());
    std::vector<Zarn::RewardContentItem> rewards;
    if (!reward.empty())
        rewards = Zarn::CfgDataUtils::ParseRewardList(reward);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        bool created = false;
        Zarn::UIBindingHelper::GetItem(static_cast<int>(i), _privateRewardList, created)->Set(rewards[i]);
    }
    PageHepler::RemoveMoreoutItem(static_cast<int>(rewards.size()), &_privateRewardList);
}

} // namespace ZarnGUI
