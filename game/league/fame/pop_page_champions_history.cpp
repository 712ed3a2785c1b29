/*
 * Shows the past champions season by season, with the podium of the selected one. Refresh either
 * redraws from the kept reply or asks the server, and both ways end in DispSeasonList, which fills
 * the rows and selects one through OnTapSeason. That selection drives RefreshSeasonInfos, which
 * writes the three places from the row's own dictionary. The player ids stored along the way are
 * what OnTapAvatar later opens, so the podium and the ids have to change together.
 */
#include "game/league/fame/pop_page_champions_history.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_profile.h"
#include "game/net/json_rpc_result.h"
#include "game/social/profile/player_profile_pool.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

namespace {

// A missing key and a value that does not read as a number both give 0, which the callers take as
// "no season" or "no player".
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

std::string TextOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
}

double Now() {
    return Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
}

/// A season's months, both ends read on the server's logic clock: "Mar 2021 – Apr 2021".
std::string MonthsOf(const engine::ValueDict& season) {
    const double zone = Zarn::TimeUtil::GetServerLogicZoneOffset();
    const auto month = [&](const char* key) {
        const engine::Value* value = season.Find(key);
        const double at = value != nullptr ? value->TryToDouble().value_or(0.0) : 0.0;
        return Zarn::TimeUtil::GetDateTimeAtZone(at, zone);
    };
    return Zarn::DateText::MonthRange(month("StartTime"), month("EndTime"));
}

} // namespace

/// The keys of one podium place and the properties that show it.
struct PopPage_ChampionsHistory::Place {
    // The value under this key is the player's id, not a rank number; the other three keys are
    // read only when that id is at least 1.
    const char* rank;
    const char* alias;
    const char* team;
    const char* avatar;
    Zarn::Property<std::string>* nameProperty;
    Zarn::Property<std::string>* teamProperty;
    Zarn::Property<std::string>* avatarProperty;
    std::int32_t* playerId;
};

void PopPage_ChampionsHistory::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("HallOfFame"));
}

// The handler added here is removed in OnDismiss with the same object and method; keep the two in
// step. The selection is dropped because it belongs to the previous showing. The season comes from
// the page parameter if given, else from the active season, and may still be null, which
// DispSeasonList reads as "no current season".
void PopPage_ChampionsHistory::OnBringIn() {
    _lastSelected = nullptr;
    _privateSeasonList.OnItemSelect.Add({this, &PopPage_ChampionsHistory::OnTapSeason});
    cfgItem = Param.TryGet<std::shared_ptr<Zarn::ChampionsLeagueCfgItem>>("cfgItem");
    if (cfgItem == nullptr)
        cfgItem = Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckActiveSeason();
    Refresh();
}

void PopPage_ChampionsHistory::OnDismiss(bool destroyed) {
    _privateSeasonList.OnItemSelect.Remove({this, &PopPage_ChampionsHistory::OnTapSeason});
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_ChampionsHistory::Refresh() {
    // A stamp of 1000 serves the kept list up to 1299 and asks again from 1300. The initial -1
    // fails the first test, so the first showing sends a request.
    if (lastSyscTime >= 0.0 && Now() - lastSyscTime < kCacheSeconds) {
        DispSeasonList();
        return;
    }
    // The reply can come after the page is gone, so the callback holds a Ref and looks the page up
    // again instead of capturing a bare this.
    Zarn::ChampionsLeagueProfile::GetChampionsHistory(
        [page = engine::Ref<PopPage_ChampionsHistory>(this)](const Zarn::JsonRPCResult& reply) {
            if (PopPage_ChampionsHistory* self = page.Get())
                self->OnHistoryReply(reply);
        });
}

void PopPage_ChampionsHistory::OnHistoryReply(const Zarn::JsonRPCResult& reply) {
    const engine::Value* history = reply.Success() ? reply.TryGetValue("ChampionsHistory") : nullptr;
    if (history == nullptr)
        return;
    // Stamped only for a reply that brought the history, so after a failed one the next Refresh
    // asks again.
    lastSyscTime = Now();
    seasonListInfos = history->AsList();
    DispSeasonList();
}

// Rows are filled by position and reused between calls, so each property is written anew,
// including the active mark that an earlier selection may have left.
void PopPage_ChampionsHistory::DispSeasonList() {
    if (seasonListInfos == nullptr || seasonListInfos->Count() == 0) {
        ShowVacancies();
        return;
    }
    const std::int32_t current = cfgItem != nullptr ? cfgItem->SeasonId : 0;
    // Counts rows written, not elements read: an element that is no dictionary is skipped without
    // leaving a gap in the list.
    int filled = 0;
    int selected = 0;
    bool currentListed = false;
    for (const engine::Value& element : *seasonListInfos) {
        const auto season = element.AsDict();
        if (season == nullptr)
            continue;
        const auto row = Zarn::UIBindingHelper::GetItem(filled, _privateSeasonList);
        row->_privateActiveProperty.SetValue(false);
        row->_privateSeasonTitleProperty.SetValue(
            Zarn::LanguageManager::GetValue("SeasonNumber", IntOf(*season, "SeasonId")));
        row->_privateSeasonTimeProperty.SetValue(MonthsOf(*season));
        row->SeasonInfos = season;
        if (current != 0 && IntOf(*season, "SeasonId") == current) {
            selected = filled;
            currentListed = true;
        }
        ++filled;
    }
    // The reply had elements, but none was a dictionary.
    if (filled == 0) {
        ShowVacancies();
        return;
    }
    if (current != 0 && !currentListed) {
        // The running season has no podium yet, but it has its row.
        auto own = std::make_shared<engine::ValueDict>();
        // Ids of 0 send all three places down the vacancy branch of ShowPlace, so no alias, team
        // or avatar keys are needed. The row goes last and leaves the selection at 0: with seasons
        // 5 and 4 listed and 6 current, 6 becomes the third row while 5 is opened.
        own->Set("SeasonId", current);
        own->Set("FirstRank", 0);
        own->Set("SecondRank", 0);
        own->Set("ThirdRank", 0);
        const auto row = Zarn::UIBindingHelper::GetItem(filled, _privateSeasonList);
        row->_privateActiveProperty.SetValue(false);
        row->_privateSeasonTitleProperty.SetValue(Zarn::LanguageManager::GetValue("SeasonNumber", current));
        // cfgItem cannot be null here, because current is nonzero only when it was set.
        row->_privateSeasonTimeProperty.SetValue(Zarn::DateText::MonthRange(cfgItem->StartTime, cfgItem->EndTime));
        row->SeasonInfos = own;
        ++filled;
    }
    // Rows of an earlier, longer reply must not stay behind with their old podiums.
    while (_privateSeasonList.Count() > filled)
        _privateSeasonList.Remove(_privateSeasonList.Count() - 1);
    // Takes the same path as a tap, so the mark, the selection and the podium are set in one
    // place.
    OnTapSeason(_privateSeasonList.GetItem(selected));
}

void PopPage_ChampionsHistory::OnTapSeason(std::shared_ptr<Zarn::ItemContext> item) {
    auto row = std::dynamic_pointer_cast<ChampionsHistoryItem>(item);
    if (row == nullptr)
        return;
    // Clear the old mark before setting the new one: when the selected row is tapped again both
    // are the same object, and the reverse order would leave it unmarked.
    if (_lastSelected != nullptr)
        _lastSelected->_privateActiveProperty.SetValue(false);
    row->_privateActiveProperty.SetValue(true);
    _lastSelected = row;
    _privateSeasonList.Select(row);
    RefreshSeasonInfos();
}

void PopPage_ChampionsHistory::RefreshSeasonInfos() {
    // A bare pointer is enough, as _lastSelected keeps the row and its dictionary alive during the
    // calls below. Null makes all three places vacant.
    const engine::ValueDict* infos =
        _lastSelected != nullptr && _lastSelected->SeasonInfos != nullptr ? _lastSelected->SeasonInfos.get() : nullptr;
    for (const Place& place :
         {Place{"FirstRank", "FirstAlias", "FirstTeam", "FirstAvatar", &_privateFirstRankNameProperty,
                &_privateFirstRankTeamNameProperty, &_privateFirstRankAvatarProperty, &_firstRankPlayerId},
          Place{"SecondRank", "SecondAlias", "SecondTeam", "SecondAvatar", &_privateSecondRankNameProperty,
                &_privateSecondRankTeamNameProperty, &_privateSecondRankAvatarProperty, &_secondRankPlayerId},
          Place{"ThirdRank", "ThirdAlias", "ThirdTeam", "ThirdAvatar", &_privateThirdRankNameProperty,
                &_privateThirdRankTeamNameProperty, &_privateThirdRankAvatarProperty, &_thirdRankPlayerId}})
        ShowPlace(place, infos);
}

void PopPage_ChampionsHistory::ShowPlace(const Place& place, const engine::ValueDict* infos) {
    const std::int32_t id = infos != nullptr ? IntOf(*infos, place.rank) : 0;
    // A vacant place also resets the stored id, otherwise a tap on the question mark would open
    // the player shown there before.
    if (id < 1) {
        place.nameProperty->SetValue(Zarn::LanguageManager::GetValue("Vacancy"));
        place.teamProperty->SetValue(std::string());
        place.avatarProperty->SetValue(ChampionsCup_QuestionMark);
        *place.playerId = 0;
        return;
    }
    place.nameProperty->SetValue(TextOf(*infos, place.alias));
    place.teamProperty->SetValue(TextOf(*infos, place.team));
    place.avatarProperty->SetValue(Zarn::UIDataUtils::GetAvatarSprite(TextOf(*infos, place.avatar)));
    *place.playerId = id;
}

// Works by dropping the selection, which gives RefreshSeasonInfos no dictionary to read; the rows
// of the list are not touched.
void PopPage_ChampionsHistory::ShowVacancies() {
    _lastSelected = nullptr;
    RefreshSeasonInfos();
}

// A missing or unreadable argument counts as place 0, and a vacant place holds id 0, so both end
// without opening anything.
void PopPage_ChampionsHistory::OnTapAvatar(engine::ValueList args) {
    const std::int32_t place = args.Count() > 0 ? args[0].TryToInt32().value_or(0) : 0;
    const std::int32_t id = place == 1   ? _firstRankPlayerId
                            : place == 2 ? _secondRankPlayerId
                            : place == 3 ? _thirdRankPlayerId
                                         : 0;
    if (id > 0)
        Zarn::PlayerProfilePool::ShowPlayerInfo(id, "PopPage_ChatInfo");
}

void PopPage_ChampionsHistory::OnTapHonour() {
    // The rank is the player's own from the profile and does not depend on the season selected in
    // the list.
    const auto param = PageParam::Hash(
        "seasonRank", Zarn::ProfileMgr::Get<Zarn::ChampionsLeagueProfile>()->SeasonRank(), "isReceive", false);
    PageMgr::ShowPopPage("PopPage_ChampionsRewardShow", param.get());
}

void PopPage_ChampionsHistory::OnTapClose() {
    Hide(true);
}

} // namespace ZarnGUI
