/*
 * Fills the champion stake tab from the league's battle records and the player's stakes, and takes
 * new stakes. Fill splits the candidates into those still running and those out, and works out for
 * each whether a stake can be placed. The payout multiple comes from StakeMultiple, which Fill and
 * a tap on stake both use. A tap leads through the gold picker, the purchase and a confirming
 * dialog before the stake is sent. The countdown is worked out apart from the lists, from the
 * season's stage times.
 */
#include "game/league/stake/pop_page_champions_rank_one_stake.h"

#include "engine/base/value_list.h"
#include "engine/reflect/convert.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/league/board/cl_bracket.h"
#include "game/league/board/league_bubble.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/stake/pop_page_select_stake_glod.h"
#include "game/store/purchase_workflow.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace ZarnGUI {

namespace {

using Zarn::ChampionsLeague_GroupState;
using Zarn::CLGroup;

std::string Text(std::string_view key) {
    return Zarn::LanguageManager::GetValue(key);
}

bool InBattle(const std::shared_ptr<CLGroup>& record) {
    return record != nullptr && record->GroupState == static_cast<std::int32_t>(ChampionsLeague_GroupState::InBattle);
}

// "Stakes: 3 · pays ×1.5"; a candidate who can no longer be staked on shows the stakes alone, and
// one with none yet what a stake pays.
std::string CountLine(int drawn, float multiple) {
    if (multiple <= 0.0f)
        return Zarn::LanguageManager::GetValue("StakeDrawn", drawn);
    // The format drops trailing zeros, so 1.5 reads "1.5" and 2.0 reads "2".
    const std::string times = fmt::format("{:g}", multiple);
    return drawn > 0 ? Zarn::LanguageManager::GetValue("ChampionStakeDrawnPays", drawn, times)
                     : Zarn::LanguageManager::GetValue("StakePayout", times);
}

} // namespace

float PopPage_ChampionsRankOneStake::StakeMultiple(const Zarn::ChampionsLeagueCfgItem& season, engine::DateTime now) {
    // The tests run in order of time, so each of the first two states only its upper end: a time
    // between the first battle and the second day fails this one and takes the second scale.
    if (now < season.GetGroupCompetitionFirstBattleTime())
        return Zarn::ChampionsLeagueCfgData::StakeScale_1;
    if (now < season.GetGroupCompetitionFour2TwoBattleTime())
        return Zarn::ChampionsLeagueCfgData::StakeScale_2;
    // From the second day until every group battle is completed no test passes, and the multiple
    // is 0.
    if (season.IsGroupCompetitionAllBattleCompleted() && now <= season.GetFinalsCompetitionFirstBattleTime())
        return Zarn::ChampionsLeagueCfgData::StakeScale_3;
    return 0.0f;
}

void ChampionsRankOneStakeItem::OnTapAvatar() {
    LeagueBubble::ShowPlayer(PlayerId);
}

void ChampionsRankOneStakeItem::OnTapStake() {
    const auto season = Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckActiveSeason();
    if (season == nullptr)
        return;
    // Read once, at the tap, so that the picker's tip and the confirming dialog quote the same
    // multiple.
    const float multiple =
        PopPage_ChampionsRankOneStake::StakeMultiple(*season, Zarn::ChampionsLeagueCfgData::NowTime());
    // The callbacks hold copies of the id and name, not the item: they run later, when a refill
    // may have dropped the item or given it to another candidate.
    const std::int32_t candidate = PlayerId;
    const std::string name = Name();
    const auto chosen = PopPage_SelectStakeGlod::StakeAction([candidate, name, multiple](std::int32_t gold) {
        Zarn::PurchaseWorkflow::Inst().StartPurchase(Zarn::ResCost("gold", gold), [candidate, name, multiple, gold] {
            // The cast drops any fraction: 25 gold at 1.5 is 37.5 and shows as 37. The sum is for
            // the dialog alone; StakeGroup is given the gold.
            const auto payout = static_cast<std::int64_t>(multiple * static_cast<float>(gold));
            DialogPage::Show(Text("GuessByGold"),
                             Zarn::LanguageManager::GetValue("VictoryGuessConfirmMsg", Zarn::NumberText::Count(gold),
                                                             name, Zarn::NumberText::Count(payout)),
                             Text("GuessCorrectRewardTip"), Text("Cancel"), {}, Text("Ok"), [candidate, gold] {
                                 Zarn::ProfileMgr::Get<Zarn::ChampionsLeagueProfile>()->StakeGroup(
                                     Zarn::ChampionsLeagueProfile::RankOneStakeBattleId, candidate,
                                     Zarn::ChampionsLeagueStakeType::RankOneStake, gold);
                             });
        });
    });
    const auto param =
        PageParam::Hash("callBack", engine::ToValue(chosen), "multiple", static_cast<double>(multiple), "tips",
                        Zarn::LanguageManager::GetValue("ChampionGuessChooseTip", name, fmt::format("{:g}", multiple)));
    PageMgr::ShowPopPage("PopPage_SelectStakeGlod", param.get());
}

void PopPage_ChampionsRankOneStake::ShowTab() {
    // The title depends on the season alone, so it is set here and not in Refresh, which runs on
    // every update. With no season its number is 0.
    _privateStakeTitleProperty.SetValue(
        Zarn::LanguageManager::GetValue("ChampionGuessNumber", cfgItem != nullptr ? cfgItem->SeasonId : 0));
    Refresh();
}

// Turns the content's size fitter off at the end of one frame and on at the end of the next, so
// that the content is sized again around its new items. The fitter is looked up afresh after the
// wait, because the content may be gone by then.
engine::Routine PopPage_ChampionsRankOneStake::delayInitScrollView() {
    co_await engine::WaitForEndOfFrame{};
    if (engine::ContentSizeFitter* fitter = ContentFitter(ScrollRect.Get()))
        fitter->SetEnabled(false);
    co_await engine::WaitForEndOfFrame{};
    if (engine::ContentSizeFitter* fitter = ContentFitter(ScrollRect.Get()))
        fitter->SetEnabled(true);
}

void PopPage_ChampionsRankOneStake::Refresh() {
    // The layout pass is for a tab on screen only, while the lists are filled either way. It first
    // waits for the end of the frame, so Fill has run by the time it acts.
    if (ScrollRect.Get() != nullptr && GetGameObject().IsActiveInHierarchy())
        StartRoutine(delayInitScrollView());
    Fill(Zarn::CLBracket::Records(), Zarn::ChampionsLeagueCfgData::NowTime());
}

void PopPage_ChampionsRankOneStake::Fill(const Zarn::CLGroupTable& table, engine::DateTime now) {
    // This list is built anew each time; the list of those out keeps its items, which are
    // overwritten by index and trimmed at the end.
    _privateStakeList.Clear();
    std::vector<std::int32_t> candidates = Zarn::CLBracket::GetRankIn32Players(table);
    std::set<std::int32_t> out;
    std::set<std::int32_t> gaveUp;
    for (const auto& [id, record] : table) {
        if (record == nullptr || !Zarn::CLBracket::IsRound3(*record))
            continue;
        // A finished series puts out each side that is not its riser: with attacker 5, defender 9
        // and riser 5, only 9 goes in.
        if (record->IsBattleFinished) {
            if (record->Riser != record->Defender)
                out.insert(record->Defender);
            if (record->Riser != record->Attacker)
                out.insert(record->Attacker);
        }
        // Looked up for unfinished series too. Giving up only flags the item; it does not move the
        // candidate to the other list.
        if (record->IsAttackerGiveUpAllGroup(table))
            gaveUp.insert(record->Attacker);
        if (record->IsDefenderGiveUpAllGroup(table))
            gaveUp.insert(record->Defender);
    }
    // Those still running come first, each part in order of id, so that places stay put between
    // refreshes: 7, 3, 5 with 3 out becomes 5, 7, 3.
    std::sort(candidates.begin(), candidates.end(), [&](std::int32_t a, std::int32_t b) {
        const bool aOut = out.contains(a);
        const bool bOut = out.contains(b);
        return aOut != bOut ? !aOut : a < b;
    });
    const auto final = Zarn::CLBracket::GetChampionshipsGroup(table);
    // One of the three records in battle is enough, and InBattle takes a null round as not in
    // battle.
    const bool finalUnderWay = final != nullptr && (final->IsBattleFinished || InBattle(final) ||
                                                    InBattle(final->GetGroupBattleRound01Gid(table)) ||
                                                    InBattle(final->GetGroupBattleRound02Gid(table)));
    // Either sign closes the stake: the records show the final under way or flown, or the clock
    // has reached the finals' first battle. Without a season only the records count.
    const bool closed = finalUnderWay || (cfgItem != nullptr && now >= cfgItem->GetFinalsCompetitionFirstBattleTime());
    const auto league = Zarn::ProfileMgr::Get<Zarn::ChampionsLeagueProfile>();
    const float multiple = cfgItem != nullptr ? StakeMultiple(*cfgItem, now) : 0.0f;
    int running = 0;
    int eliminated = 0;
    for (const std::int32_t id : candidates) {
        const bool isOut = out.contains(id);
        // Each list has its own counter as index, so both fill without gaps however the candidates
        // are mixed.
        const auto item = isOut ? Zarn::UIBindingHelper::GetItem(eliminated++, _privateBattleLosedList)
                                : Zarn::UIBindingHelper::GetItem(running++, _privateStakeList);
        item->PlayerId = id;
        item->_privateAvatarProperty.SetValue(
            Zarn::UIDataUtils::GetAvatarSprite(Zarn::CLBracket::GetPlayerAvatar(table, id)));
        item->_privateNameProperty.SetValue(Zarn::CLBracket::GetPlayerName(table, id));
        item->_privateGiveUpProperty.SetValue(gaveUp.contains(id));
        // Champion stakes all go under one battle id, so the candidate's id is passed as well; a
        // stake found here closes this candidate only.
        const Zarn::ChampionsLeagueStake* stake = league->GetChampionsLeagueStake(
            Zarn::ChampionsLeagueProfile::RankOneStakeBattleId, Zarn::ChampionsLeagueStakeType::RankOneStake, id);
        item->_privateStakeCoinProperty.SetValue(stake != nullptr ? stake->StakeGold : 0);
        item->_privateCanStakeProperty.SetValue(stake == nullptr && !isOut && !closed);
        item->_privateStakeLosedProperty.SetValue(isOut);
        const int drawn = league->GetChampionsLeagueStakeCnt(Zarn::ChampionsLeagueProfile::RankOneStakeBattleId, id);
        item->_privateStakeCntProperty.SetValue(drawn);
        item->_privateCountLineProperty.SetValue(CountLine(drawn, isOut || closed ? 0.0f : multiple));
    }
    // Candidates out in an earlier, longer fill must not stay listed.
    while (_privateBattleLosedList.Count() > eliminated)
        _privateBattleLosedList.Remove(_privateBattleLosedList.Count() - 1);
    _privateLosedCntProperty.SetValue(eliminated);
}

void PopPage_ChampionsRankOneStake::RefershPerSecond() {
    if (cfgItem == nullptr)
        return;
    // Comes before the deadlines are compared, or one still ahead would be counted down to.
    if (cfgItem->IsInFinalization()) {
        _privateLeftTimeProperty.SetValue(Text("NotOpen"));
        return;
    }
    // Both ends on the league clock: a stage time is a wall-clock time of the server's zone, so it
    // must not be read as the device's.
    const engine::DateTime now = Zarn::ChampionsLeagueCfgData::NowTime();
    // The deadlines stand in order of time, so the first one still ahead is the one to show. With
    // the first battle flown and 90 seconds to the second day, the line counts those 90 seconds.
    for (const engine::DateTime deadline :
         {cfgItem->GetGroupCompetitionFirstBattleTime(), cfgItem->GetGroupCompetitionFour2TwoBattleTime(),
          cfgItem->GetFinalsCompetitionFirstBattleTime()}) {
        if (now < deadline) {
            _privateLeftTimeProperty.SetValue(Zarn::TimeFormatter::FormatTimeByColor(
                (deadline - now).TotalSeconds(), Zarn::TimeFormatter::TimeUnitType::t1,
                ChampionsStakeTab::kCountdownColour));
            return;
        }
    }
    _privateLeftTimeProperty.SetValue(Text("EventEnd"));
}

void PopPage_ChampionsRankOneStake::OnTapHelp() {
    auto keys = std::make_shared<engine::ValueList>();
    // The list carries language keys, whereas the title is turned into text here.
    for (const char* key :
         {"GuessRulesTitle", "ChampionGuessTimeIntro", "GuessRewardsTitle", "ChampionGuessRewardsIntro"})
        keys->Add(engine::Value(std::string(key)));
    const auto param = PageParam::Hash("dataArr", keys, "title", Text("ChampionGuess"));
    PageMgr::ShowPopPage("PopPage_Info", param.get());
}

} // namespace ZarnGUI
