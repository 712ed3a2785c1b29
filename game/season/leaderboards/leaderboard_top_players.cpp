/*
 * Runs the top-players tab from opening to dismissal. Bringing it in subscribes to the manager's
 * broadcast, asks for the rows and starts a clock for the season's time left. An accepted
 * broadcast fills the last season's places and the player's own place at once, while a routine
 * spreads the ranked rows over several frames. _shownGeneration names the reply that the list
 * shows in full and is -1 while a fill is unfinished; it decides whether cached rows are drawn
 * again.
 */
#include "game/season/leaderboards/leaderboard_top_players.h"

#include "engine/scene/game_object.h"
#include "game/core/base/messenger.h"
#include "game/core/base/messenger_name.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/territory/season_profile.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

using Listener = Zarn::Messenger<std::shared_ptr<const Zarn::LeaderboardManager::TopSlots>, std::int32_t,
                                 std::shared_ptr<const Zarn::LeaderboardManager::LastSlots>, std::int32_t, bool>;

/// The page that holds the tab, above which a pilot's details open.
constexpr const char* kHostPage = "PopPage_LeaderboardPage";

/// Rows left empty after the 10th and the 50th pilot.
bool GapBefore(std::int32_t index) {
    // The index counts from 0, so 10 is the 11th pilot. He lands at list position 11 behind one
    // gap, and the 51st pilot at position 52 behind two.
    return index == 10 || index == 50;
}

double ServerNow() {
    return Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
}

} // namespace

void Leaderboard_TopPlayersModel::ClickInfo() {
    PageMgr::ShowPopPage("PopPage_TopPlayersHelper", nullptr);
}

void Leaderboard_TopPlayers::OnBringIn() {
    // A normalized position of 1 is the top of the list.
    if (engine::ScrollRect* view = scroll.Get())
        view->SetVerticalNormalizedPosition(1.0f);
    // Subscribed before the manager is asked below, because it may broadcast its cached rows from
    // within that very call.
    Listener::AddListener(Zarn::MessengerName::MSG_UpdatePlayerLeaderboard,
                          {this, &Leaderboard_TopPlayers::UpdateLeaderboard});
    if (StandardModel) {
        const auto season = Zarn::ProfileMgr::Get<Zarn::SeasonProfile>();
        StandardModel->_privateSeasonProperty.SetValue(season->SeasonTitle());
        StandardModel->_privateLastSeasonProperty.SetValue(season->LastSeasonTitle());
        StandardModel->_privateIsFullFilledProperty.SetValue(false);
        StandardModel->_privateLeaderboardItemList.OnItemSelect.Add({this, &Leaderboard_TopPlayers::OnItemSelect});
    }
    Zarn::LeaderboardManager::Inst()->GetTopPlayersLeaderboard();
    StartRoutine(SecondTicks());
}

void Leaderboard_TopPlayers::OnDismiss(bool destroyed) {
    Listener::RemoveListener(Zarn::MessengerName::MSG_UpdatePlayerLeaderboard,
                             {this, &Leaderboard_TopPlayers::UpdateLeaderboard});
    if (StandardModel)
        StandardModel->_privateLeaderboardItemList.OnItemSelect.Remove({this, &Leaderboard_TopPlayers::OnItemSelect});
    // A fill cut short leaves rows that do not show the reply whole.
    if (_filling.IsRunning())
        _shownGeneration = -1;
    // Comes after the check of _filling, which would no longer find a running fill once everything
    // is stopped. It also ends SecondTicks, whose loop has no exit of its own.
    StopAllRoutines();
    AbstractPageOf::OnDismiss(destroyed);
}

engine::Routine Leaderboard_TopPlayers::SecondTicks() {
    while (true) {
        if (StandardModel) {
            // Worked out afresh on each tick from the season's end and the server's time, so no
            // countdown can drift. Past the end the difference turns negative and is shown as 0.
            const double left = Zarn::ProfileMgr::Get<Zarn::SeasonProfile>()->EndAtUnixTime() -
                                (Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ServerTime() : 0.0);
            StandardModel->_privateSeasonLeftTimeProperty.SetValue(
                Zarn::TimeFormatter::FormatTime(std::max(0.0, left), Zarn::TimeFormatter::TimeUnitType::t1));
        }
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
}

void Leaderboard_TopPlayers::UpdateLeaderboard(std::shared_ptr<const Zarn::LeaderboardManager::TopSlots> players,
                                               std::int32_t length,
                                               std::shared_ptr<const Zarn::LeaderboardManager::LastSlots> last,
                                               std::int32_t lastLength, bool needRefresh) {
    // Rows that arrive while the tab is hidden are dropped without touching _shownGeneration, so
    // the next cached broadcast can still fill the list.
    if (!StandardModel || !GetGameObject().IsActiveInHierarchy())
        return;
    // Generation 0 means that the manager has loaded no reply yet, so a cached broadcast then has
    // nothing to show.
    const std::int64_t generation =
        Zarn::LeaderboardManager::Exist() ? Zarn::LeaderboardManager::Inst()->Generation() : 0;
    // Rows announced again are shown only when this tab has not shown that reply yet.
    if (!needRefresh && (generation == 0 || _shownGeneration == generation))
        return;
    StandardModel->_privateIsFullFilledProperty.SetValue(true);
    FillLastSeason(*last, lastLength);
    ShowMyPlace(*players, length);
    // An older fill may still be waiting for its next frame; left running, it would write its rows
    // over those of the new one.
    StopRoutine(_filling);
    // The pointer is moved into the routine, which keeps the array alive across frames.
    // ShowMyPlace needs the same array and therefore has to run before this.
    _filling = StartRoutine(FillList(std::move(players), length, generation));
}

void Leaderboard_TopPlayers::FillLastSeason(const Zarn::LeaderboardManager::LastSlots& last, std::int32_t lastLength) {
    auto& list = StandardModel->_privateLastSeasonList;
    for (std::int32_t index = 0; index < 3; ++index) {
        // The three item contexts are made on the first fill and reused by later ones.
        while (list.Count() <= index)
            list.Add(std::make_shared<LastSeasonItemContext>());
        const auto item = list.GetItem(index);
        const auto& player = last[static_cast<std::size_t>(index)];
        // The length has to be checked as well as the pointer, because a slot past it can still
        // hold a player from an earlier reply.
        if (index < lastLength && player != nullptr) {
            item->SetUserAlias(std::to_string(index + 1) + ". " + player->UserAlias);
            item->SetVSPoint(player->Medal);
            item->SetActive(true);
        } else {
            item->SetActive(false);
        }
    }
}

void Leaderboard_TopPlayers::ShowMyPlace(const Zarn::LeaderboardManager::TopSlots& players, std::int32_t length) {
    const std::int64_t me = Zarn::UserProfile::Inst().id();
    std::int32_t place = 0;
    // Stops at the first match. A player found at index 36 gets place 37, and 0 stays as the mark
    // for not ranked.
    for (std::int32_t i = 0; i < length && place == 0; ++i) {
        const auto& player = players[static_cast<std::size_t>(i)];
        if (player != nullptr && player->PlayerId == me)
            place = i + 1;
    }
    StandardModel->_privateMyPlaceProperty.SetValue(place > 0
                                                        ? Zarn::LanguageManager::GetValue("TopPlayersYourPlace", place)
                                                        : Zarn::LanguageManager::GetValue("TopPlayersNotRanked"));
    // Taken from the player's own medal profile and not from a row, so it is shown for an unranked
    // player too.
    StandardModel->_privateMyMedalsProperty.SetValue(
        Zarn::ProfileMgr::Get<Zarn::MedalProfile>()->GetCurrentSeasonMedal());
}

engine::Routine Leaderboard_TopPlayers::FillList(std::shared_ptr<const Zarn::LeaderboardManager::TopSlots> players,
                                                 std::int32_t length, std::int64_t generation) {
    // Stays -1 until the last row is done, so a fill that is stopped halfway never passes for a
    // shown reply.
    _shownGeneration = -1;
    std::int32_t gaps = 0;
    for (std::int32_t i = 0; i < length; ++i) {
        // Waits a frame before the rows at index 10, 20 and so on, so that no frame fills more
        // than ten pilots.
        if (i > 0 && i % 10 == 0)
            co_await engine::NextFrame{};
        if (GapBefore(i)) {
            // The gap takes a list position of its own, and raising gaps afterwards moves this
            // pilot and those after him one position down. A list of exactly 10 pilots gets no
            // gap, since index 10 is never reached.
            Row(i + gaps)->SetActive(false);
            ++gaps;
        }
        if (const auto& player = (*players)[static_cast<std::size_t>(i)])
            DisplayLeaderboardItem(*Row(i + gaps), *player, i);
    }
    auto& rows = StandardModel->_privateLeaderboardItemList;
    // Hides rows left from a longer fill instead of removing them. After 100 pilots on 102
    // positions, a reply with 30 uses 31 and hides positions 31 to 101.
    for (std::int32_t position = length + gaps; position < rows.Count(); ++position)
        rows.GetItem(position)->SetActive(false);
    _shownGeneration = generation;
}

// Overwrites what a reused row showed before. The index is the pilot's place counted from 0,
// without the gaps, so rank and striping do not depend on the list position.
void Leaderboard_TopPlayers::DisplayLeaderboardItem(Zarn::PlayerItemContext& row, const Zarn::Leaderboard& player,
                                                    std::int32_t index) {
    const bool own = player.PlayerId == Zarn::UserProfile::Inst().id();
    row.SetRank(index + 1);
    row.SetRankSprite(Zarn::UIDataUtils::GetRankIcon(index + 1));
    // This icon follows the military rank that the medals give, unlike the sprite above, which
    // follows the place on the board.
    row.SetSeasonIcon(Zarn::UIDataUtils::GetRankSprite(
        Zarn::CfgDataCollection::GetTextCfg<Zarn::RankEtcCfgData>()->GetRank(player.Medal)));
    row.SetUserAlias(player.UserAlias);
    row.SetVSPoint(player.Medal);
    row.SetLevel(Zarn::CfgDataCollection::GetExpCfgData()->GetLevel(player.Exp));
    row.SetBKGColor(engine::Color::White());
    // The player's own row has its own background; the others alternate, with index 0 on
    // "ClickableItem2" and index 1 on "ClickableItem".
    row.SetBKGSprite(own ? "ClickableItem_Me" : (index % 2 == 1 ? "ClickableItem" : "ClickableItem2"));
    // Both ids are kept on the row so that OnItemSelect can open the pilot's details without the
    // manager's array.
    row.PlayerId = player.PlayerId;
    row.teamId = player.TeamId;
    const bool vip = player.VipTime > ServerNow();
    row.SetIsVip(vip);
    row.SetAliasType(PageHepler::GetAliasType(vip, player.HasSMPrivilege));
    row.SetActive(true);
}

void Leaderboard_TopPlayers::OnItemSelect(std::shared_ptr<Zarn::ItemContext> item) {
    // Clears the selection first, so no row stays selected even when the tap opens nothing.
    if (StandardModel)
        StandardModel->_privateLeaderboardItemList.SelectedItem = nullptr;
    const auto row = std::dynamic_pointer_cast<Zarn::PlayerItemContext>(item);
    // The player's own row, or an item of another type, opens no bubble.
    if (row == nullptr || row->PlayerId == Zarn::UserProfile::Inst().id())
        return;
    const auto param = PageParam::Hash("alias", row->UserAlias(), "playerId", row->PlayerId, "teamId", row->teamId,
                                       "ppName", std::string(kHostPage), "posOffset", bubblePosToMiddle);
    BubbleManager::Inst()->Show("LeaderboardBubble", BubbleDirection::Right, param.get());
}

// Returns the row at a list position, gaps included, and adds rows up to it when the list is still
// too short.
std::shared_ptr<LeaderboardItemContext> Leaderboard_TopPlayers::Row(std::int32_t index) {
    auto& rows = StandardModel->_privateLeaderboardItemList;
    while (rows.Count() <= index)
        rows.Add(std::make_shared<LeaderboardItemContext>());
    return rows.GetItem(index);
}

} // namespace ZarnGUI
