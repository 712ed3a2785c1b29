/*
 * Shows the territory standings as a host page with two tabs, one for the season running and one
 * for the season before. Each tab sends its own request and passes the "TopTeams" rows of the
 * reply to one shared filler, which updates the list items in place and reports the player's own
 * row through a callback. The running season's tab also keeps a countdown, the player's own line,
 * the season reward and the last champion. Replies arrive later, so the callbacks hold a reference
 * to the page and check it before touching anything.
 */
#include "game/world/territory/pages/pop_page_territory_rank.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/async_json_rpc.h"
#include "game/net/client.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_profile.h"
#include "game/teams/team_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/territory/season_profile.h"

#include <stdexcept>

namespace ZarnGUI {
namespace {

// The least a row may hold: values past the seventh are ignored, while a shorter row is refused.
constexpr std::size_t kRowLength = 7;
// The timer is started and cancelled by this name, so both calls must use the same constant.
constexpr const char* kLimitTimer = "SetLimitTime";

/// One ranking row: [regions held, avatar, member capacity, members, name, score, team id].
struct RankRow {
    // Read fills these members by position, so their order here must match the order of its
    // braces.
    std::int32_t held = 0;
    std::string avatar;
    std::int32_t capacity = 0;
    std::int32_t members = 0;
    std::string name;
    std::int32_t score = 0;
    std::int32_t teamId = 0;

    // Throws on a short row before any value is read; TerritoryRankRows::Fill catches it, so one
    // bad row does not stop the rows after it.
    static RankRow Read(const engine::ValueList& row) {
        if (row.Count() < kRowLength)
            throw std::runtime_error("a ranking row has " + std::to_string(row.Count()) + " of its 7 values");
        return {row[0].ToInt32(),  row[1].ToString(), row[2].ToInt32(), row[3].ToInt32(),
                row[4].ToString(), row[5].ToInt32(),  row[6].ToInt32()};
    }
};

// Gives 0 when the config is not there, so a squadron holding 3 regions would then show as "3/0".
std::int32_t HoldMax() {
    const auto misc = Zarn::CfgDataCollection::GetMiscCfgData();
    return misc ? misc->HoldMaxTerritoryCnt() : 0;
}

// Server time, because the season end it is compared with also comes from the game's data and not
// from the device clock.
double Now() {
    return Zarn::TimeManager::InstAC()->ServerTimestamp();
}

std::int32_t SeasonRunning() {
    return Zarn::ProfileMgr::Get<Zarn::SeasonProfile>()->TerritorySeasonId();
}

} // namespace

// Each opening starts on the running season, whichever tab was shown last.
void PopPage_TerritoryRank::OnBringIn() {
    ClickTabBtn({0});
}

void PopPage_TerritoryRank::ClickTabBtn(const std::vector<std::int32_t>& args) {
    if (args.empty())
        return;
    const std::int32_t index = args.front();
    // An index outside kTabs is dropped before the active index changes, so the highlighted tab
    // and the page shown stay in step.
    if (index < 0 || index >= static_cast<std::int32_t>(kTabs.size()))
        return;
    _privateActiveIndexProperty.SetValue(index);
    ShowTabPage(kTabs[static_cast<std::size_t>(index)], nullptr);
}

// A null value or one that is not a list counts as zero rows, which empties the list and returns
// 0.
std::int32_t TerritoryRankRows::Fill(const engine::Value* topTeams, Zarn::Collection<TeamLeaderBoardItem>& list,
                                     const std::function<void(std::int32_t, std::int32_t)>& own) {
    const auto rows = topTeams != nullptr ? topTeams->AsList() : nullptr;
    const std::int32_t count = rows ? static_cast<std::int32_t>(rows->Count()) : 0;
    const std::int32_t myTeam = Zarn::UserProfile::Inst().TeamId();
    const std::string holdMax = std::to_string(HoldMax());
    for (std::int32_t i = 0; i < count; ++i) {
        const engine::Value& value = (*rows)[static_cast<std::size_t>(i)];
        bool created = false;
        // The item is fetched before the row is checked, so item i always belongs to row i even
        // when a row is skipped.
        auto item = Zarn::UIBindingHelper::GetItem(i, list, created);
        const auto row = value.AsList();
        if (!row)
            continue;
        try {
            // The whole row is read before the first setter runs, so a row that throws leaves its
            // item untouched and not half filled.
            const RankRow read = RankRow::Read(*row);
            // The InTeam test comes first so that a player without a squadron matches no row,
            // whatever id TeamId returns.
            const bool mine = Zarn::UserProfile::Inst().InTeam() && read.teamId == myTeam;
            // The background takes the index from 0, while the rank and its icon count from 1: the
            // first row passes 0 here and 1 below.
            item->SetBKGSprite(Zarn::UIDataUtils::GetRankItemBKGIcon(i, mine));
            item->SetRank(i + 1);
            item->SetRankSprite(Zarn::UIDataUtils::GetRankIcon(i + 1));
            item->SetTeamAvatar(read.avatar);
            item->SetTeamName(read.name);
            item->SetTerritoryCount(std::to_string(read.held) + "/" + holdMax);
            item->SetTeamMemberCount(Zarn::NumberText::Ratio(read.members, read.capacity));
            item->SetTerritoryScore(read.score);
            item->TeamId = read.teamId;
            // The history tab passes an empty function, and calling one throws, so it is tested
            // first.
            if (mine && own)
                own(i + 1, read.score);
        } catch (const std::exception& error) {
            engine::Log::Error("领土排行数据解析出错, 请联系开发:" + engine::Json::Write(value));
            engine::Log::Error(error.what());
        }
    }
    // Going from 10 rows to 4 drops the items from index 4 on.
    PageHepler::RemoveMoreoutItem(count, &list);
    return count;
}

void TerritoryRank_Current::OnBringIn() {
    // Opened with "keepSubPage" set, the list keeps its scroll position; otherwise it is put back
    // to the start.
    if (!Param.TryPopGet<bool>("keepSubPage", false))
        if (engine::ScrollRect* scroll = scrollView.Get())
            scroll->SetVerticalNormalizedPosition(1.0f);
    InitPage();
    // The callback holds a bare this, which is why OnDismiss has to cancel it.
    InvokeRepeating(kLimitTimer, 0.0f, 1.0f, [this] { SetLimitTime(); });
}

void TerritoryRank_Current::OnDismiss(bool destroyed) {
    CancelInvoke();
    AbstractPage::OnDismiss(destroyed);
}

void TerritoryRank_Current::InitPage() {
    // Marks the champion as absent until the reply brings one, so an earlier champion is not
    // presented as current while the request runs.
    _privateIsNullProperty.SetValue(true);
    const engine::Ref<TerritoryRank_Current> self(this);
    Zarn::AsyncRPCExtensions::OnRequestSuccess(Zarn::AsyncJsonRPC::Request("LeaderboardLogic:GetTerritoryTopTeams"),
                                               [self](const Zarn::JsonRPCResult& reply) {
                                                   if (TerritoryRank_Current* page = self.Get())
                                                       page->RequestCallback(reply);
                                               });
}

void TerritoryRank_Current::RequestCallback(const Zarn::JsonRPCResult& reply) {
    // A reply starts the own line afresh: a squadron that has left the list since the last reply
    // must not keep the place that reply gave it.
    _ownLineSet = false;
    // Sets the fallback line first: not listed, with the score from the squadron's own profile. It
    // stands if no row turns out to be the player's.
    InitSelf(0, Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->TerritoryScore);
    const engine::Value* topTeams = reply.TryGetValue("TopTeams");
    // Opens the line again so that a row can replace the fallback. With the squadron in the third
    // row, the line goes from not listed to place 3 with that row's score; a second row with the
    // same team id would change nothing.
    if (topTeams != nullptr && topTeams->AsList())
        _ownLineSet = false;
    // The callback runs before Fill returns, so it can use this directly, unlike the request
    // callbacks.
    const std::int32_t count = TerritoryRankRows::Fill(
        topTeams, _privateItemList, [this](std::int32_t rank, std::int32_t score) { InitSelf(rank, score); });
    _privateNoListProperty.SetValue(count < 1);

    // The champions are of the season before this one, named by its number: the table below is
    // this season's, and the two must not read as one.
    const std::int32_t last = SeasonRunning() - 1;
    // With season 5 running this names season 4; with season 1 it is 0, and the text below
    // switches to the first-season wording.
    _privateChampionCaptionProperty.SetValue(Zarn::LanguageManager::GetValue("TerritoryRankChampion", last));
    _privateNoChampionProperty.SetValue(last < 1 ? Zarn::LanguageManager::GetValue("TerritoryRankFirstSeason")
                                                 : Zarn::LanguageManager::GetValue("TerritoryRankNoChampion", last));
    const engine::Value* champion = reply.TryGetValue("#LSBT");
    const auto dict = champion != nullptr ? champion->AsDict() : nullptr;
    if (dict) {
        const engine::Value* avatar = dict->Find("A");
        const engine::Value* name = dict->Find("N");
        // A missing key gives an empty text, so nothing is left over from an earlier champion.
        _privateTeamAvatarProperty.SetValue(avatar != nullptr ? avatar->ToString() : std::string());
        _privateTeamNameProperty.SetValue(name != nullptr ? name->ToString() : std::string());
    }
    _privateIsNullProperty.SetValue(!dict);
    // The tip page is given the avatar and name through the properties, so this has to follow the
    // block that sets them.
    if (dict && Zarn::ProfileMgr::Get<Zarn::PageRecordProfile>()->NeedShowLastWorldDominator()) {
        auto param = PageParam::Hash("teamAvatar", TeamAvatar(), "teamName", TeamName());
        PageMgr::ShowTipPage("PopPage_DefendingChampion", param.get());
    }
}

// Rank 0 stands for not being in the list; real places start at 1. RequestCallback decides when
// the line may be written again by clearing _ownLineSet.
void TerritoryRank_Current::InitSelf(std::int32_t rank, std::int32_t score) {
    if (_ownLineSet)
        return;
    _ownLineSet = true;
    _privateMyRankProperty.SetValue(rank != 0 ? Zarn::LanguageManager::GetValue("RankingNumber", rank)
                                              : Zarn::LanguageManager::GetValue("NotListed"));
    _privateMyTerritoryPointProperty.SetValue(score);
    // Refreshed together with the own line, so every reply also renews what a tap on the season
    // reward does.
    _privateHasRwdProperty.SetValue(Zarn::ProfileMgr::Get<Zarn::TeamPvpBonusProfile>()->GetTerritorySeasonRewardRank() >
                                    0);
}

// Runs once a second. With the end at 1000 and the server at 940 it formats 60; at 0 or below it
// writes the closing text once and stops its own timer, which the next OnBringIn starts again.
void TerritoryRank_Current::SetLimitTime() {
    const double left = Zarn::ProfileMgr::Get<Zarn::SeasonProfile>()->TerritorySeasonEndAt() - Now();
    if (left <= 0.0) {
        _privateTimeTipProperty.SetValue(Zarn::LanguageManager::GetValue("WorldWarSeasonNumber", SeasonRunning()) +
                                         Zarn::LanguageManager::GetLanguageSpace() +
                                         Zarn::LanguageManager::GetValue("ActivityEnds"));
        CancelInvoke(kLimitTimer);
        return;
    }
    _privateTimeTipProperty.SetValue(
        Zarn::LanguageManager::GetValue("TerritoryRankEndsIn", SeasonRunning(),
                                        Zarn::TimeFormatter::FormatTime(left, Zarn::TimeFormatter::TimeUnitType::t1)));
}

// One button with two uses: with a reward waiting it receives it, otherwise it opens the reward
// table.
void TerritoryRank_Current::OnTapSeasonRwd() {
    if (!HasRwd()) {
        // Nothing to receive: what each place of the season pays.
        const auto param = PageParam::Hash("Index", 3);
        PageMgr::ShowPopPage("PopPage_LadderReward", param.get());
        return;
    }
    const engine::Ref<TerritoryRank_Current> self(this);
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::ProfileMgr::Get<Zarn::TeamPvpBonusProfile>()->ReceiveTerritorySeasonRwd(),
        [self](const Zarn::JsonRPCResult&) {
            if (TerritoryRank_Current* page = self.Get())
                page->_privateHasRwdProperty.SetValue(false);
        });
}

void TerritoryRank_History::OnBringIn() {
    // Taken anew at each opening, so a season that changed in the meantime is picked up.
    _seasonId = SeasonRunning() - 1;
    InitPage();
}

void TerritoryRank_History::InitPage() {
    // In the first season there is no season before it to ask for.
    if (_seasonId < 1) {
        _privateSeasonProperty.SetValue(std::string());
        _privateTimeTipProperty.SetValue(std::string());
        // Null clears rows left from an earlier opening and sets the empty-list flag, without any
        // request.
        DisplayItems(nullptr);
        return;
    }
    _privateSeasonProperty.SetValue(Zarn::LanguageManager::GetValue("WorldWarSeasonNumber", _seasonId));
    const engine::Ref<TerritoryRank_History> self(this);
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::AsyncJsonRPC::Request("LeaderboardLogic:GetTerritoryHisRank", {engine::Value(_seasonId)}),
        [self](const Zarn::JsonRPCResult& reply) {
            TerritoryRank_History* page = self.Get();
            if (page == nullptr)
                return;
            const engine::Value* rows = reply.TryGetValue("TopTeams");
            const engine::Value* time = reply.TryGetValue("time");
            // The page shares ownership of both parts, so they outlive the reply.
            page->_rows = rows != nullptr ? rows->AsList() : nullptr;
            page->_time = time != nullptr ? time->AsDict() : nullptr;
            // SetTimeInfo and DisplayItems take a pointer to a Value, so the shared parts are
            // wrapped again in locals that live until both calls return; a part that is absent is
            // passed as null.
            const engine::Value heldRows = page->_rows ? engine::Value(page->_rows) : engine::Value();
            const engine::Value heldTime = page->_time ? engine::Value(page->_time) : engine::Value();
            page->SetTimeInfo(page->_time ? &heldTime : nullptr);
            page->DisplayItems(page->_rows ? &heldRows : nullptr);
        });
}

// Without a dictionary the tip stays as it was.
void TerritoryRank_History::SetTimeInfo(const engine::Value* time) {
    const auto dict = time != nullptr ? time->AsDict() : nullptr;
    if (!dict)
        return;
    // Yields no date when the key is absent; unless both dates are found, the tip shows its label
    // alone.
    const auto date = [&](const char* key) {
        const engine::Value* text = dict->Find(key);
        return text != nullptr ? engine::DateTime::TryParse(text->ToString()) : std::nullopt;
    };
    const auto start = date("start");
    const auto end = date("to");
    _privateTimeTipProperty.SetValue(Zarn::LanguageManager::GetAddColonValue("SeasonTime") +
                                     (start && end ? Zarn::DateText::DayRange(*start, *end) : std::string()));
}

void TerritoryRank_History::DisplayItems(const engine::Value* rows) {
    // There is no own line on this tab, so no callback is given; the player's row still gets its
    // own background.
    const std::int32_t count = TerritoryRankRows::Fill(rows, _privateItemList, {});
    _privateNoListProperty.SetValue(count < 1);
}

} // namespace ZarnGUI
