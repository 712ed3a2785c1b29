/*
 * Lists the player's stakes by joining the profile's stakes with the bracket records, one row per
 * stake. Refresh runs when the page is brought in and again on profile updates: Fill writes the
 * rows and returns the first one still to collect, and ScrollTo moves there after the end of the
 * frame. Each row keeps a copy of its stake and the pilots' ids, which its tap handlers work from
 * until the next fill.
 */
#include "game/league/stake/pop_page_champions_stake_record.h"

#include "engine/ui/scroll_rect.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/league/board/cl_bracket.h"
#include "game/league/board/league_bubble.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/ui/widgets/layout/scroll_rect_extend.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

using Zarn::ChampionsLeague_GroupState;
using Zarn::ChampionsLeagueStake;
using Zarn::ChampionsLeagueStakeRecvStateType;
using Zarn::ChampionsLeagueStakeResultType;
using Zarn::ChampionsLeagueStakeType;

// Indexed by a stake's GroupType, so GetStakeType checks for 0 to 3 before reading it.
constexpr const char* kGroupLetters[] = {"A", "B", "C", "D"};
constexpr int kScrollOffset = 10;
// Compared with Stage / 100, so the last two digits of a stage do not matter: 82400 to 82499 all
// match.
constexpr std::int32_t kFirstRoundStages = 824;

std::string Text(std::string_view key) {
    return Zarn::LanguageManager::GetValue(key);
}

bool InBattle(const std::shared_ptr<Zarn::CLGroup>& record) {
    return record != nullptr && record->GroupState == static_cast<std::int32_t>(ChampionsLeague_GroupState::InBattle);
}

bool Received(const ChampionsLeagueStake& stake) {
    return stake.RecvState == ChampionsLeagueStakeRecvStateType::AlreadyReceive;
}

// Tells only that the result pays something, a win or a void. It stays true after collection, so
// callers pair it with Received.
bool Collectable(const ChampionsLeagueStake& stake) {
    return stake.ResultType == ChampionsLeagueStakeResultType::StakeResult_WinResult ||
           stake.ResultType == ChampionsLeagueStakeResultType::StakeResult_InvalidResult;
}

} // namespace

void ChampionsStakeRecordItem::OnTapReceive() {
    if (!HasStake)
        return;
    // Tested before Collectable, since a collected stake keeps its winning or void result and
    // would otherwise be requested again. The row itself is not changed here; the next Refresh
    // rewrites it.
    if (Received(Stake)) {
        TipsMgr::Inst()->Create("StakeAlreadyCollected", engine::Color::Clear());
        return;
    }
    if (Collectable(Stake))
        Zarn::ProfileMgr::Get<Zarn::ChampionsLeagueProfile>()->ReceiveStakeResult(Stake.SqlId);
}

void ChampionsStakeRecordItem::OnTapAttacker() {
    if (HasStake)
        LeagueBubble::ShowPlayer(AttackerId);
}

void ChampionsStakeRecordItem::OnTapDefender() {
    if (HasStake)
        LeagueBubble::ShowPlayer(DefenderId);
}

// Champion stakes are named before GroupType is looked at. For the rest, 0 to 3 is a group and
// higher values pick a finals match: GroupType 1 with stage 82403 gives letter B with 8 and 4,
// while any stage outside 824xx gives B with 4 and 2.
std::string PopPage_ChampionsStakeRecord::GetStakeType(const ChampionsLeagueStake& stake) {
    if (stake.StakeType == ChampionsLeagueStakeType::RankOneStake)
        return Text("ChampionGuess");
    const std::int32_t slot = stake.GroupType;
    if (slot >= 0 && slot <= 3) {
        const bool firstRound = stake.Stage / 100 == kFirstRoundStages;
        return firstRound ? Zarn::LanguageManager::GetValue("GroupMatchEntranceTitle", kGroupLetters[slot], 8, 4)
                          : Zarn::LanguageManager::GetValue("GroupMatchEntranceTitle", kGroupLetters[slot], 4, 2);
    }
    switch (static_cast<Zarn::ChampionsLeague_GroupType>(slot)) {
    case Zarn::ChampionsLeague_GroupType::FinalsCompetition_824:
        return Zarn::LanguageManager::GetValue("FinalMatchEntranceTitle", 8, 4);
    case Zarn::ChampionsLeague_GroupType::FinalsCompetition_422:
        return Zarn::LanguageManager::GetValue("FinalMatchEntranceTitle", 4, 2);
    case Zarn::ChampionsLeague_GroupType::FinalsCompetition_Championships:
        return Text("Final1stPlaceMatch");
    case Zarn::ChampionsLeague_GroupType::FinalsCompetition_ThirdMatch:
        return Text("Final3rdPlaceMatch");
    default:
        // An unknown group type leaves the row's match text empty.
        return {};
    }
}

void PopPage_ChampionsStakeRecord::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void PopPage_ChampionsStakeRecord::OnBringIn() {
    cfgItem = Param.TryGet<std::shared_ptr<Zarn::ChampionsLeagueCfgItem>>("cfgItem");
    Refresh();
}

void PopPage_ChampionsStakeRecord::OnDismiss(bool destroyed) {
    // A ScrollTo may still be waiting for its end of frame, so it is stopped before the page is
    // dismissed.
    StopAllRoutines();
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_ChampionsStakeRecord::OnProfileUpdated() {
    Refresh();
}

void PopPage_ChampionsStakeRecord::Refresh() {
    const int first = Fill(Zarn::CLBracket::Records());
    // With nothing to collect, Fill returns -1 and the list keeps its scroll position. The routine
    // is started only while the page's object is active.
    if (first >= 0 && GetGameObject().IsActiveInHierarchy())
        StartRoutine(ScrollTo(first));
}

int PopPage_ChampionsStakeRecord::Fill(const Zarn::CLGroupTable& table) {
    std::vector<ChampionsLeagueStake> stakes =
        Zarn::ProfileMgr::Get<Zarn::ChampionsLeagueProfile>()->GetAllChampionsLeagueStakes();
    // Sorts a local copy, by GroupType ascending and then SqlId descending. Stakes given as
    // (group, id) 1/5, 0/7, 0/9 come out as 0/9, 0/7, 1/5. Row indexes and the returned scroll
    // target both follow this order.
    std::sort(stakes.begin(), stakes.end(), [](const ChampionsLeagueStake& a, const ChampionsLeagueStake& b) {
        return a.GroupType != b.GroupType ? a.GroupType < b.GroupType : a.SqlId > b.SqlId;
    });
    _privateNoItemTipsProperty.SetValue(stakes.empty() ? Text("NoGuessRecord") : std::string());
    // Without a season the row titles are formatted with 0.
    const std::int32_t season = cfgItem != nullptr ? cfgItem->SeasonId : 0;
    int firstToCollect = -1;
    for (std::size_t i = 0; i < stakes.size(); ++i) {
        const ChampionsLeagueStake& stake = stakes[i];
        const auto row = Zarn::UIBindingHelper::GetItem(static_cast<int>(i), _privateStakeList);
        const bool onChampion = stake.StakeType == ChampionsLeagueStakeType::RankOneStake;
        // A champion stake is matched to the final, whatever its StakeId; for a series stake the
        // StakeId is the battle id to look up. Either lookup may give null, which the code below
        // allows for.
        const auto series = onChampion ? Zarn::CLBracket::GetChampionshipsGroup(table)
                                       : Zarn::CLBracket::GetCLGroupByBattleId(table, stake.StakeId);
        // A series the records do not hold yet is no more under way than one waiting for its first
        // round; a champion stake is, until the final is drawn.
        const bool inProgress = (series == nullptr && onChampion) || InBattle(series) ||
                                (series != nullptr && (InBattle(series->GetGroupBattleRound01Gid(table)) ||
                                                       InBattle(series->GetGroupBattleRound02Gid(table))));
        row->_privateTitleProperty.SetValue(
            Zarn::LanguageManager::GetValue(onChampion ? "ChampionGuessList" : "VictoryGuessList", season));
        row->_privateTypeProperty.SetValue(GetStakeType(stake));
        row->_privateIsRankOneStakeProperty.SetValue(onChampion);
        if (onChampion) {
            // The row at this index may have shown a series stake in an earlier fill, so the win
            // and side marks are cleared explicitly.
            row->_privateAttackerWinProperty.SetValue(false);
            row->_privateDefenderWinProperty.SetValue(false);
            row->_privateStakedDefenderProperty.SetValue(false);
            row->_privateStakedAttackerProperty.SetValue(false);
            // The staked pilot takes the attacker's place, so a tap there shows that pilot; a
            // champion stake has no opponent, hence 0.
            row->AttackerId = stake.StakePlayerId;
            row->DefenderId = 0;
            row->_privateAttackerAvatarProperty.SetValue(
                Zarn::UIDataUtils::GetAvatarSprite(Zarn::CLBracket::GetPlayerAvatar(table, stake.StakePlayerId)));
            row->_privateAttackerNameProperty.SetValue(Zarn::CLBracket::GetPlayerName(table, stake.StakePlayerId));
        } else {
            // A series the records do not hold (yet) shows the staked pilot alone, as far as known.
            const bool settled = stake.ResultType != ChampionsLeagueStakeResultType::StakeResult_NoResult;
            const std::int32_t attacker = series != nullptr ? series->Attacker : stake.StakePlayerId;
            const std::int32_t defender = series != nullptr ? series->Defender : 0;
            const std::int32_t winner = series != nullptr ? series->Winner : 0;
            row->_privateAttackerAvatarProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(
                series != nullptr ? series->AttackerAvatar.value_or(std::string())
                                  : Zarn::CLBracket::GetPlayerAvatar(table, attacker)));
            row->_privateDefenderAvatarProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(
                series != nullptr ? series->DefenderAvatar.value_or(std::string()) : std::string()));
            row->_privateAttackerNameProperty.SetValue(series != nullptr
                                                           ? series->AttackerName.value_or(std::string())
                                                           : Zarn::CLBracket::GetPlayerName(table, attacker));
            row->_privateDefenderNameProperty.SetValue(series != nullptr ? series->DefenderName.value_or(std::string())
                                                                         : std::string());
            // The winner > 0 test matters when the series is missing: winner and defender are then
            // both 0 and would otherwise match. The mark also waits for the stake's own result,
            // even if the series already names a winner.
            row->_privateAttackerWinProperty.SetValue(winner > 0 && winner == attacker && settled);
            row->_privateDefenderWinProperty.SetValue(winner > 0 && winner == defender && settled);
            // An unknown defender is 0 and must not count as the staked side. With no series the
            // attacker is the staked pilot, so the attacker's mark is set below.
            row->_privateStakedDefenderProperty.SetValue(defender != 0 && stake.StakePlayerId == defender);
            row->_privateStakedAttackerProperty.SetValue(stake.StakePlayerId == attacker);
            row->AttackerId = attacker;
            row->DefenderId = defender;
        }
        // The tap handlers do nothing until HasStake is set, so the stake and ids are stored
        // before it.
        row->Stake = stake;
        row->HasStake = true;
        switch (stake.ResultType) {
        case ChampionsLeagueStakeResultType::StakeResult_LoseResult:
            row->_privateResultProperty.SetValue(Text("GuessWrong"));
            row->_privateBtnStateProperty.SetValue(BTN_GRAY);
            // A lost stake shows the gold that was staked, with no multiple applied.
            row->_privateStakeGoldProperty.SetValue(stake.StakeGold);
            row->_privateStakeStateProperty.SetValue(static_cast<std::int32_t>(StakeState::Lose));
            break;
        // A multiple of 1.5 on 101 gold gives 151.5 and shows 151. The button turns gray once the
        // gold is received.
        case ChampionsLeagueStakeResultType::StakeResult_WinResult:
            row->_privateResultProperty.SetValue(Text("GuessCorrect"));
            row->_privateBtnStateProperty.SetValue(Received(stake) ? BTN_GRAY : BTN_ORANGE);
            // Single precision, cut to whole gold: the server pays the same sum.
            row->_privateStakeGoldProperty.SetValue(
                static_cast<std::int32_t>(stake.StakeMultiple * static_cast<float>(stake.StakeGold)));
            row->_privateStakeStateProperty.SetValue(static_cast<std::int32_t>(StakeState::ShowBtn));
            break;
        // A void stake shows its gold back unmultiplied; it shares the button state of a win but
        // has its own color while uncollected.
        case ChampionsLeagueStakeResultType::StakeResult_InvalidResult:
            row->_privateResultProperty.SetValue(Text("PlayerGiveUp"));
            row->_privateBtnStateProperty.SetValue(Received(stake) ? BTN_GRAY : BTN_BLUE);
            row->_privateStakeGoldProperty.SetValue(stake.StakeGold);
            row->_privateStakeStateProperty.SetValue(static_cast<std::int32_t>(StakeState::ShowBtn));
            break;
        // No result yet: the stake is shown without a collect button, and inProgress only chooses
        // between the two texts.
        default:
            row->_privateResultProperty.SetValue(Text(inProgress ? "MatchInProgress" : "NoResultYet"));
            row->_privateStakeGoldProperty.SetValue(stake.StakeGold);
            row->_privateStakeStateProperty.SetValue(static_cast<std::int32_t>(StakeState::ShowCoinButNotBtn));
            break;
        }
        // At most one of these two flags is true; a lost or undecided stake has both false.
        row->_privateCanCollectProperty.SetValue(Collectable(stake) && !Received(stake));
        row->_privateCollectedProperty.SetValue(Collectable(stake) && Received(stake));
        // Only the first match is kept, so the page opens at the topmost collectable row in the
        // sorted order.
        if (firstToCollect < 0 && Collectable(stake) && !Received(stake))
            firstToCollect = static_cast<int>(i);
    }
    // Rows outlive a fill, so a shorter list must drop the surplus. Removing from the end keeps
    // row i on stake i: with 5 rows and 3 stakes, rows 4 and 3 go. An empty record clears the
    // list.
    while (_privateStakeList.Count() > static_cast<int>(stakes.size()))
        _privateStakeList.Remove(_privateStakeList.Count() - 1);
    return firstToCollect;
}

engine::Routine PopPage_ChampionsStakeRecord::ScrollTo(int child) {
    // Lets the frame that filled the rows finish before the list is moved. The scroll reference is
    // read only after the wait, as it may be empty by then.
    co_await engine::WaitForEndOfFrame{};
    if (engine::ScrollRect* scroll = ScrollRect.Get())
        Zarn::ScrollRectExtend::MoveTo(*scroll, child, kScrollOffset, false);
}

} // namespace ZarnGUI
