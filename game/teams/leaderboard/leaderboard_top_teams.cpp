/*
 * Fills the tab of the top teams and keeps its season header current. Bringing the tab in asks the
 * leaderboard manager for the list, which arrives as the message "UpdateTeamLeaderboard"; a
 * routine then writes the rows over several frames. A second routine renews reward, title and
 * remaining time once a second. `_filledGeneration` remembers the list from which the rows were
 * last filled to the end, so a repeated list costs nothing. Rows are reused between lists, and
 * surplus ones are hidden rather than removed.
 */
#include "game/teams/leaderboard/leaderboard_top_teams.h"

#include "engine/scene/routine.h"
#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/net/client.h"
#include "game/teams/team_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/season_profile.h"

namespace ZarnGUI {

namespace {

using Listener = Zarn::Messenger<std::shared_ptr<const Zarn::TeamLeaderboardManager::Slots>, std::int32_t, bool>;

/// Rows left empty after the 10th and the 50th team.
bool GapBefore(std::int32_t index) {
    // Indices count from 0, so the gap comes before the 11th and the 51st team.
    return index == 10 || index == 50;
}

} // namespace

void Leaderboard_TopTeamsModel::ReceiveTeamSeasonreward() {
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::Client::BlockedRequest("TeamLogic:ReceiveTeamSeasonReward"), [](const Zarn::JsonRPCResult& reply) {
            // A reply without a readable count is taken as 0 and shows no tip.
            const engine::Value* count = reply.TryGetValue("RewardCount");
            const std::int32_t diamonds = count != nullptr ? count->TryToInt32().value_or(0) : 0;
            if (diamonds != 0)
                TipsMgr::Inst()->Create("ReceiveDiamond", Zarn::UIDataUtils::GREEN_TXT_COLOR,
                                        {Zarn::NumberText::Count(diamonds)});
        });
}

void Leaderboard_TopTeamsModel::ClickInfo() {
    PageMgr::ShowPopPage("PopPage_TopTeamHelper", nullptr);
}

void Leaderboard_TopTeams::OnCreate() {
    if (StandardModel)
        StandardModel->_privateTipProperty.SetValue(Zarn::LanguageManager::GetValue("TeamLeaderboardSeasonTip"));
}

void Leaderboard_TopTeams::OnBringIn() {
    if (engine::ScrollRect* scroll = ScrollView.Get())
        scroll->SetVerticalNormalizedPosition(1.0f);
    // Listening starts before the list is requested, so that an answer given during the request
    // itself isn't missed.
    Listener::AddListener("UpdateTeamLeaderboard", {this, &Leaderboard_TopTeams::UpdateLeaderboard});
    if (StandardModel)
        StandardModel->_privateIsFullFilledProperty.SetValue(false);
    Zarn::TeamLeaderboardManager::Inst()->GetTopTeamsLeaderboard();
    StartRoutine(SecondTicks());
}

void Leaderboard_TopTeams::OnDismiss(bool destroyed) {
    Listener::RemoveListener("UpdateTeamLeaderboard", {this, &Leaderboard_TopTeams::UpdateLeaderboard});
    // This ends the ticking and also a filling under way. The latter leaves `_filledGeneration` at
    // -1, so the next list fills the rows even when it is a repeated one.
    StopAllRoutines();
    AbstractPageOf::OnDismiss(destroyed);
}

engine::Routine Leaderboard_TopTeams::SecondTicks() {
    while (true) {
        // Updating before the first wait shows the header at once instead of a second later.
        UpdatePage();
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
}

void Leaderboard_TopTeams::UpdatePage() {
    if (!StandardModel)
        return;
    const auto season = Zarn::ProfileMgr::Get<Zarn::SeasonProfile>();
    const auto team = Zarn::ProfileMgr::Get<Zarn::TeamProfile>();
    const bool waits = team->HasSeasonReward(Zarn::UserProfile::Inst().id());
    StandardModel->_privateHasTeamSeasonRewardProperty.SetValue(waits);
    StandardModel->_privateTeamSeasonRewardAmountProperty.SetValue(
        waits ? team->SeasonReward(Zarn::UserProfile::Inst().id()) : 0);
    StandardModel->_privateSeasonTitleProperty.SetValue(season->SeasonTitle());
    // The time left stops at 0 once the season is over: an end at 1000 with the clock at 1010
    // gives 0, not -10.
    const double now = Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ServerTime() : 0.0;
    StandardModel->_privateSeasonLeftTimeProperty.SetValue(Zarn::TimeFormatter::FormatTime(
        std::max(0.0, season->EndAtUnixTime() - now), Zarn::TimeFormatter::TimeUnitType::t1));
}

void Leaderboard_TopTeams::UpdateLeaderboard(std::shared_ptr<const Zarn::TeamLeaderboardManager::Slots> teams,
                                             std::int32_t length, bool needRefresh) {
    // The list counts as arrived even when the page is inactive and its rows stay unfilled.
    if (StandardModel)
        StandardModel->_privateIsFullFilledProperty.SetValue(true);
    if (!GetGameObject().IsActiveInHierarchy())
        return;
    // A replayed list fills the rows too while they were not filled from it to the end: the tab
    // closed before the reply came, or while the rows were being filled.
    const std::int64_t generation =
        Zarn::TeamLeaderboardManager::Exist() ? Zarn::TeamLeaderboardManager::Inst()->Generation() : 0;
    if (!needRefresh && _filledGeneration == generation)
        return;
    // An earlier filling is stopped first, or two routines would write the same rows in turns.
    StopRoutine(_filling);
    _filling = StartRoutine(UpdateTeamLeaderboard(std::move(teams), length));
}

engine::Routine
Leaderboard_TopTeams::UpdateTeamLeaderboard(std::shared_ptr<const Zarn::TeamLeaderboardManager::Slots> teams,
                                            std::int32_t length) {
    // Read before the first pause, so it belongs to the list passed in even if the manager
    // receives a newer one meanwhile.
    const std::int64_t generation =
        Zarn::TeamLeaderboardManager::Exist() ? Zarn::TeamLeaderboardManager::Inst()->Generation() : 0;
    // Marks the rows as unfinished until the last line of the routine; a filling stopped on the
    // way never gets there.
    _filledGeneration = -1;
    std::int32_t hidden = 0;
    for (std::int32_t i = 0; i < length; ++i) {
        // The routine pauses before indices 10, 20, 30 and so on, spreading a long list at ten
        // teams a frame.
        if (i >= 1 && i % 10 == 0)
            co_await engine::NextFrame{};
        if (GapBefore(i)) {
            // `hidden` shifts the later teams by the gaps so far. Index 10 hides position 10 and
            // puts its team at 11; index 50 hides position 51 and puts its team at 52.
            GetTeamItem(i + hidden)->SetActive(false);
            ++hidden;
        }
        const auto& team = (*teams)[static_cast<std::size_t>(i)];
        if (team != nullptr)
            DisplayLeaderboardItem(*GetTeamItem(i + hidden), *team, i);
    }
    if (StandardModel) {
        auto& rows = StandardModel->_privateTeamLeaderboardItemList;
        // Hides what a longer list left behind: 60 teams with two gaps take positions 0 to 61, so
        // hiding starts at 62.
        for (std::int32_t position = length + hidden; position < rows.Count(); ++position)
            rows.GetItem(position)->SetActive(false);
    }
    _filledGeneration = generation;
}

void Leaderboard_TopTeams::DisplayLeaderboardItem(TeamLeaderboardItemContext& row, const Zarn::TeamLeaderboard& team,
                                                  std::int32_t index) {
    // Membership is checked before the ids are compared, so a player without a team has no row
    // marked as his own.
    const bool own = Zarn::UserProfile::Inst().InTeam() && team.TeamId == Zarn::UserProfile::Inst().TeamId();
    row.SetUp(team, this);
    row.SetRank(index + 1);
    row.SetRankSprite(Zarn::UIDataUtils::GetRankIcon(index + 1));
    row.SetBKGColor(engine::Color::White());
    row.SetBKGSprite(Zarn::UIDataUtils::GetRankItemBKGIcon(index, own));
}

std::shared_ptr<TeamLeaderboardItemContext> Leaderboard_TopTeams::GetTeamItem(std::int32_t index) {
    auto& rows = StandardModel->_privateTeamLeaderboardItemList;
    // The list grows until the position exists: asking for position 12 with 5 rows present adds 8.
    while (rows.Count() <= index)
        rows.Add(std::make_shared<TeamLeaderboardItemContext>());
    return rows.GetItem(index);
}

} // namespace ZarnGUI
