/*
 * Shows the series of one bracket at a time and takes the player's stakes on either side. Choosing
 * a bracket sets the headings and calls Refresh, which rebuilds the lists from the battle records
 * and scrolls to the section that Fill picks. Each item keeps its series record, which its setters
 * and tap handlers read. The countdown and stage line are worked out apart from the lists, from
 * the season's stage times and the league clock. A tap on stake leads through the gold picker, the
 * purchase and a confirming dialog to the league profile.
 */
#include "game/league/stake/pop_page_champions_round_stake.h"

#include "engine/base/value_list.h"
#include "engine/reflect/convert.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/hangar/settings/choice_buttons.h"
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
#include "game/ui/widgets/layout/scroll_rect_extend.h"

#include <fmt/format.h>

namespace ZarnGUI {

namespace {

using Zarn::ChampionsLeague_GroupState;
using Zarn::ChampionsLeague_GroupType;
using Zarn::ChampionsLeague_StageType;
using Zarn::CLGroup;

// Indexed by bracket, 0 for A to 3 for D; the finals tab has no letter.
constexpr const char* kGroupLetters[] = {"A", "B", "C", "D"};
constexpr int kScrollOffset = 10;

// A null record is in no state at all, so a round without a record can be passed straight in.
bool Is(const CLGroup* record, ChampionsLeague_GroupState state) {
    return record != nullptr && record->GroupState == static_cast<std::int32_t>(state);
}

std::string Text(std::string_view key) {
    return Zarn::LanguageManager::GetValue(key);
}

// Callers check first that `to` is still ahead of `now`, for the difference is formatted as it
// stands. Both must be league-clock times.
std::string Countdown(engine::DateTime to, engine::DateTime now) {
    return Zarn::TimeFormatter::FormatTimeByColor((to - now).TotalSeconds(), Zarn::TimeFormatter::TimeUnitType::t1,
                                                  ChampionsStakeTab::kCountdownColour);
}

} // namespace

// The series item.

ChampionsRoundStakeItem::ChampionsRoundStakeItem() {
    // The scale is the same for every series, so it is set once and the setters below leave it
    // alone.
    _privateStakeScaleProperty.SetValue(Zarn::ChampionsLeagueCfgData::RoundStakeScale);
}

void ChampionsRoundStakeItem::OnTapStakeAttacker() {
    // An item has no record until FillItem gives it one; a tap before that does nothing.
    if (Group != nullptr)
        Stake(Group->BattleId, Group->Attacker, AttackerName());
}

void ChampionsRoundStakeItem::OnTapStakeDefender() {
    if (Group != nullptr)
        Stake(Group->BattleId, Group->Defender, DefenderName());
}

void ChampionsRoundStakeItem::OnTapAttacker() {
    if (Group != nullptr)
        LeagueBubble::ShowPlayer(Group->Attacker);
}

void ChampionsRoundStakeItem::OnTapDefender() {
    if (Group != nullptr)
        LeagueBubble::ShowPlayer(Group->Defender);
}

// Both sides' buttons end here; `stakeId` is the player the gold goes on.
void ChampionsRoundStakeItem::Stake(std::int32_t battleId, std::int32_t stakeId, const std::string& name) {
    // The callbacks hold copies of the ids and the name, never the item, since a refill replaces
    // every item and may come while the picker or the dialog is open.
    const auto chosen = PopPage_SelectStakeGlod::StakeAction([battleId, stakeId, name](std::int32_t gold) {
        Zarn::PurchaseWorkflow::Inst().StartPurchase(Zarn::ResCost("gold", gold), [battleId, stakeId, name, gold] {
            // For the dialog only, where the cast drops any fraction; StakeGroup is given the gold
            // and not the payout.
            const float payout = Zarn::ChampionsLeagueCfgData::RoundStakeScale * static_cast<float>(gold);
            DialogPage::Show(
                Text("GuessByGold"),
                Zarn::LanguageManager::GetValue("VictoryGuessConfirmMsg", Zarn::NumberText::Count(gold), name,
                                                Zarn::NumberText::Count(static_cast<std::int64_t>(payout))),
                Text("GuessCorrectRewardTip"), Text("Cancel"), {}, Text("Ok"), [battleId, stakeId, gold] {
                    Zarn::ProfileMgr::Get<Zarn::ChampionsLeagueProfile>()->StakeGroup(
                        battleId, stakeId, Zarn::ChampionsLeagueStakeType::RoundStake, gold);
                });
        });
    });
    const double multiple = Zarn::ChampionsLeagueCfgData::RoundStakeScale;
    // The tip names both sides, so the other one is found here: in a series of attacker 5 and
    // defender 9, a stake on 5 has the defender as rival, and a stake on 9 the attacker.
    const std::string rival = stakeId == (Group != nullptr ? Group->Attacker : 0) ? DefenderName() : AttackerName();
    const auto param = PageParam::Hash(
        "callBack", engine::ToValue(chosen), "multiple", multiple, "tips",
        Zarn::LanguageManager::GetValue("VictoryGuessChooseTip", name, rival, fmt::format("{:g}", multiple)));
    PageMgr::ShowPopPage("PopPage_SelectStakeGlod", param.get());
}

// Sets both portraits and names through one lambda, so that the two sides follow the same rules.
// `round1` may be null; it matters only for how an empty side is named.
void ChampionsRoundStakeItem::SetSides(const CLGroup& series, bool nameVacancies, const CLGroup* round1) {
    const auto side = [&](std::int32_t id, const std::optional<std::string>& avatar,
                          const std::optional<std::string>& name, Zarn::Property<std::string>& avatarProperty,
                          Zarn::Property<std::string>& nameProperty) {
        // Player ids start at 1, so anything lower is a side without a player. A player without a
        // name gets an empty one.
        if (id >= 1) {
            avatarProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(Zarn::CLBracket::AvatarOrDefault(avatar, id)));
            nameProperty.SetValue(name.value_or(std::string()));
            return;
        }
        avatarProperty.SetValue(PopPage_ChampionsRoundStake::ChampionsCup_QuestionMark);
        // An empty side always gets the question mark, but the word for a vacancy only if the
        // caller asks for it and round 1 is still in Indeterminacy. Otherwise the name is blank.
        nameProperty.SetValue(nameVacancies && Is(round1, ChampionsLeague_GroupState::Indeterminacy) ? Text("Vacancy")
                                                                                                     : std::string());
    };
    side(series.Attacker, series.AttackerAvatar, series.AttackerName, _privateAttackerAvatarProperty,
         _privateAttackerNameProperty);
    side(series.Defender, series.DefenderAvatar, series.DefenderName, _privateDefenderAvatarProperty,
         _privateDefenderNameProperty);
}

// Sets the flags for one of three cases: the series is finished, a battle is going on, or neither.
// It reads the item's own record, so Group must be set before the call.
void ChampionsRoundStakeItem::SetWinInfoAndCanStake(const Zarn::ChampionsLeagueStake* stake, const CLGroup* round1,
                                                    const CLGroup* round2) {
    const CLGroup* series = Group.get();
    if (series == nullptr)
        return;
    const Zarn::CLGroupTable& table = Zarn::CLBracket::Records();
    // A battle in either round counts for the whole series, even when the series' own record is in
    // another state.
    const bool inBattle = Is(round1, ChampionsLeague_GroupState::InBattle) ||
                          Is(round2, ChampionsLeague_GroupState::InBattle) ||
                          Is(series, ChampionsLeague_GroupState::InBattle);
    // A missing side is marked empty only once the series is Waiting or finished; before that the
    // question mark from SetSides is all that shows.
    const bool open = series->IsBattleFinished || Is(series, ChampionsLeague_GroupState::Waiting);
    _privateAttackerEmptyProperty.SetValue(open && series->Attacker == 0);
    _privateDefenderEmptyProperty.SetValue(open && series->Defender == 0);
    if (series->IsBattleFinished) {
        // A winner below 1 stands for none, and the win flags test for that. With attacker 5 and
        // defender 9, winner 9 marks 5 lost and 9 won, while winner 0 marks both lost and neither
        // won.
        const std::int32_t winner = series->Winner;
        _privateAttackerWinProperty.SetValue(winner >= 1 && winner == series->Attacker);
        _privateAttackerLosedProperty.SetValue(winner != series->Attacker);
        _privateDefenderLosedProperty.SetValue(winner != series->Defender);
        _privateDefenderWinProperty.SetValue(winner >= 1 && winner == series->Defender);
        _privateCanStakeProperty.SetValue(false);
        // Without a winner the stake is not marked lost, even though both players are.
        _privateStakeLosedProperty.SetValue(stake != nullptr && winner > 0 && winner != stake->StakePlayerId);
        // Giving up is shown on finished series only; the other two cases clear these flags at the
        // end.
        _privateAttackerGiveUpProperty.SetValue(series->IsAttackerGiveUpAllGroup(table));
        _privateDefenderGiveUpProperty.SetValue(series->IsDefenderGiveUpAllGroup(table));
        return;
    }
    if (inBattle) {
        _privateCanStakeProperty.SetValue(false);
        _privateAttackerWinProperty.SetValue(false);
        _privateDefenderWinProperty.SetValue(false);
    } else {
        // The player's own series is not offered: staying away would win the stake.
        const bool ownSeries = series->CanJoin(0);
        // Everything must hold at once: no stake on this series yet, both players known, the
        // series undecided and its round 1 Waiting. A missing round 1 fails the last test, so such
        // a series cannot be staked on.
        _privateCanStakeProperty.SetValue(
            stake == nullptr && !ownSeries && series->Attacker > 0 && series->Defender > 0 &&
            Is(series, ChampionsLeague_GroupState::Indeterminacy) && Is(round1, ChampionsLeague_GroupState::Waiting));
        _privateAttackerWinProperty.SetValue(false);
        _privateDefenderWinProperty.SetValue(false);
        _privateStakeLosedProperty.SetValue(false);
    }
    // Both branches above come through here, as an unfinished series has no loser yet.
    _privateAttackerLosedProperty.SetValue(false);
    _privateDefenderLosedProperty.SetValue(false);
    _privateAttackerGiveUpProperty.SetValue(false);
    _privateDefenderGiveUpProperty.SetValue(false);
}

void ChampionsRoundStakeItem::SetStakeCoin(const Zarn::ChampionsLeagueStake* stake) {
    // A stake that is not on the attacker is taken to be on the defender, so at most one side
    // shows gold: 50 staked on the defender gives 0 and 50.
    const bool onAttacker = stake != nullptr && Group != nullptr && stake->StakePlayerId == Group->Attacker;
    _privateAttackerStakeCoinProperty.SetValue(onAttacker ? stake->StakeGold : 0);
    _privateDefenderStakeCoinProperty.SetValue(stake != nullptr && !onAttacker ? stake->StakeGold : 0);
}

void ChampionsRoundStakeItem::SetStakeCnt(const Zarn::CLGroupTable&) {
    if (Group == nullptr)
        return;
    // The counts come from the league profile, by battle and player, and not from the record table
    // passed in.
    const auto league = Zarn::ProfileMgr::Get<Zarn::ChampionsLeagueProfile>();
    _privateAttackerStakeCntProperty.SetValue(league->GetChampionsLeagueStakeCnt(Group->BattleId, Group->Attacker));
    _privateDefenderStakeCntProperty.SetValue(league->GetChampionsLeagueStakeCnt(Group->BattleId, Group->Defender));
}

void ChampionsRoundStakeItem::ShowBubble(std::int32_t playerId) const {
    LeagueBubble::ShowPlayer(playerId);
}

// The page.

void PopPage_ChampionsRoundStake::OnCreate() {
    // Only a starting text; the ticks replace it with the stage being staked on.
    _privateStakeStageProperty.SetValue(Text("CurrentMatchGuessTime"));
    // Each bracket button hands on the bracket its name ends with.
    ChoiceButtons::Bind(GetGameObject());
    ChampionsStakeTab::OnCreate();
}

void PopPage_ChampionsRoundStake::ShowTab() {
    // Reset at each showing, because during finalization the ticks leave this flag as it is.
    _privateTimeEndProperty.SetValue(false);
    // Opens on the finals while they are being flown, otherwise on the first group.
    ShowBracket(cfgItem != nullptr && cfgItem->IsInFinalsCompetition() ? kFinalsTab : 0);
}

void PopPage_ChampionsRoundStake::ClickButton(engine::ValueList args) {
    // The first argument is the bracket index. One that cannot be read as a number opens bracket
    // 0, and a call without arguments changes nothing.
    if (args.Count() > 0)
        ShowBracket(args[0].TryToInt32().value_or(0));
}

void PopPage_ChampionsRoundStake::ShowBracket(int index) {
    // Both are set ahead of Refresh, since Fill chooses its series by them.
    _privateGroupIndexProperty.SetValue(index);
    _privateInFinalsItemProperty.SetValue(index == kFinalsTab);
    if (index == kFinalsTab) {
        _privateStakeTitleProperty.SetValue(Text("FinalMatchVictoryGuess"));
        _privateEight2FourLableProperty.SetValue(Zarn::LanguageManager::GetValue("FinalMatchEntranceTitle", 8, 4));
        _privateFour2TwoLabelProperty.SetValue(Zarn::LanguageManager::GetValue("FinalMatchEntranceTitle", 4, 2));
    } else {
        // An index outside 0 to 3 takes the letter A, which keeps the read within the array; index
        // 2 gives C.
        const std::string letter = kGroupLetters[index >= 0 && index < 4 ? index : 0];
        _privateStakeTitleProperty.SetValue(Zarn::LanguageManager::GetValue("GroupMatchVictoryGuess", letter));
        _privateEight2FourLableProperty.SetValue(
            Zarn::LanguageManager::GetValue("GroupMatchEntranceTitle", letter, 8, 4));
        _privateFour2TwoLabelProperty.SetValue(
            Zarn::LanguageManager::GetValue("GroupMatchEntranceTitle", letter, 4, 2));
    }
    Refresh();
}

void PopPage_ChampionsRoundStake::Refresh() {
    // The lists are filled even while the page is hidden; only the scrolling needs it active. A
    // negative child means there is nothing to scroll to.
    const int child = Fill(Zarn::CLBracket::Records());
    if (child >= 0 && GetGameObject().IsActiveInHierarchy())
        StartRoutine(ScrollTo(child));
}

void PopPage_ChampionsRoundStake::FillItem(ChampionsRoundStakeItem& item, const std::shared_ptr<CLGroup>& series,
                                           const Zarn::CLGroupTable& table, bool nameVacancies) {
    // The record goes in before the setters run. Without it the win flags and the counts would be
    // skipped, and a stake on the attacker would be shown on the defender.
    item.Group = series;
    // No player is named here, only 0; SetStakeCoin works out afterwards which side the stake is
    // on.
    const Zarn::ChampionsLeagueStake* stake =
        Zarn::ProfileMgr::Get<Zarn::ChampionsLeagueProfile>()->GetChampionsLeagueStake(
            series->BattleId, Zarn::ChampionsLeagueStakeType::RoundStake, 0);
    // Held in locals because the setters take plain pointers, which must stay valid until the last
    // of them returns.
    const auto round1 = series->GetGroupBattleRound01Gid(table);
    const auto round2 = series->GetGroupBattleRound02Gid(table);
    item.SetSides(*series, nameVacancies, round1.get());
    item.SetWinInfoAndCanStake(stake, round1.get(), round2.get());
    item.SetStakeCoin(stake);
    item.SetStakeCnt(table);
}

// Rebuilds all the lists for the chosen bracket and returns the child to scroll to, or -1 when
// there is nothing to list.
int PopPage_ChampionsRoundStake::Fill(const Zarn::CLGroupTable& table) {
    const bool finals = InFinalsItem();
    // The finals are picked by group type with a Null stage, whereas a group is picked by its
    // stage and its index.
    const Zarn::CLGroupList first =
        finals
            ? Zarn::CLBracket::GetCanStakeGroups(
                  table, ChampionsLeague_StageType::Null,
                  static_cast<std::int32_t>(ChampionsLeague_GroupType::FinalsCompetition_824))
            : Zarn::CLBracket::GetCanStakeGroups(table, ChampionsLeague_StageType::GroupCompetition824, GroupIndex());
    Zarn::CLGroupList second =
        finals
            ? Zarn::CLBracket::GetCanStakeGroups(
                  table, ChampionsLeague_StageType::Null,
                  static_cast<std::int32_t>(ChampionsLeague_GroupType::FinalsCompetition_422))
            : Zarn::CLBracket::GetCanStakeGroups(table, ChampionsLeague_StageType::GroupCompetition422, GroupIndex());
    _privateTimeEndTipsProperty.SetValue(Text(finals ? "FinalMatchGuessIsOver" : "GroupMatchGuessIsOver"));
    // Emptied before the early return below, so that a bracket without series does not keep those
    // of the one shown before.
    _privateEight2FourList.Clear();
    _privateFour2TwoList.Clear();
    _privateRankOneList.Clear();
    _privateRankThirdList.Clear();
    _privateHasRankOneProperty.SetValue(false);
    _privateHasRankThirdProperty.SetValue(false);
    // The 8-to-4 series decide this alone: without them the second part is not listed either.
    if (first.empty()) {
        _privateEight2FourLableProperty.SetValue(std::string());
        _privateFour2TwoLabelProperty.SetValue(std::string());
        // A group whose series are not drawn yet says so too, rather than showing a bare list.
        _privateNoItemTipsProperty.SetValue(Text(finals ? "FinalMatchGuessTip" : "GroupMatchGuessTip"));
        return -1;
    }
    _privateNoItemTipsProperty.SetValue(std::string());
    bool firstOpen = false;
    for (const auto& series : first) {
        auto item = std::make_shared<ChampionsRoundStakeItem>();
        FillItem(*item, series, table, false);
        // Stays true once one series can be staked on: closed, open, closed ends as true.
        firstOpen = firstOpen || item->CanStake();
        _privateEight2FourList.Add(item);
    }
    const auto final = Zarn::CLBracket::GetChampionshipsGroup(table);
    const auto third = Zarn::CLBracket::GetThirdWinnerChampionshipsGroup(table);
    if (finals) {
        // The final and the third-place series, where they exist, join the second part so that
        // they are filled by the same loop, which then sorts them into lists of their own.
        if (final != nullptr)
            second.push_back(final);
        if (third != nullptr)
            second.push_back(third);
    }
    bool finalOpen = false;
    bool thirdOpen = false;
    for (const auto& series : second) {
        auto item = std::make_shared<ChampionsRoundStakeItem>();
        FillItem(*item, series, table, true);
        // Compares the record pointers, which match because the very same pointers were appended
        // above. In a group tab nothing goes into these two lists.
        if (series == final && finals) {
            _privateRankOneList.Add(item);
            finalOpen = item->CanStake();
        } else if (series == third && finals) {
            _privateRankThirdList.Add(item);
            thirdOpen = item->CanStake();
        } else {
            _privateFour2TwoList.Add(item);
        }
    }
    _privateHasRankOneProperty.SetValue(_privateRankOneList.Count() > 0);
    _privateHasRankThirdProperty.SetValue(_privateRankThirdList.Count() > 0);
    // The order decides which section wins when several are open: the final, then third place,
    // then 8-to-4. If third place and an 8-to-4 series are both open, the page goes to third
    // place. With none of them open it goes to the end of the finals or to a group's 4-to-2 part.
    if (finalOpen)
        return kRankOneChild;
    if (thirdOpen)
        return kRankThirdChild;
    if (firstOpen)
        return kEight2FourChild;
    return finals ? kFinalsEndChild : kFour2TwoChild;
}

engine::Routine PopPage_ChampionsRoundStake::ScrollTo(int child) {
    // The content is laid out afresh first, so that the child's place is where it is drawn.
    co_await engine::WaitForEndOfFrame{};
    // Turning the fitter off for a frame and on again brings about the new layout. The scroll view
    // is fetched again after each wait, as it may be gone by then, and a missing one is passed
    // over.
    if (engine::ContentSizeFitter* fitter = ContentFitter(ScrollRect.Get()))
        fitter->SetEnabled(false);
    co_await engine::WaitForEndOfFrame{};
    if (engine::ContentSizeFitter* fitter = ContentFitter(ScrollRect.Get()))
        fitter->SetEnabled(true);
    // The fitter gets this frame to resize the content; moving earlier would aim at the child's
    // old place.
    co_await engine::WaitForEndOfFrame{};
    if (engine::ScrollRect* scroll = ScrollRect.Get())
        Zarn::ScrollRectExtend::MoveTo(*scroll, child, kScrollOffset, false);
}

void PopPage_ChampionsRoundStake::RefershPerSecond() {
    if (cfgItem == nullptr)
        return;
    const engine::DateTime now = Zarn::ChampionsLeagueCfgData::NowTime();
    // Lets each case below be a single call. A null `stage` keeps the stage line as it is, and
    // with `setEnd` false the end flag is kept and `timeEnd` has no effect.
    const auto show = [this](const std::string& left, const std::string* stage, bool timeEnd, bool setEnd) {
        _privateLeftTimeProperty.SetValue(left);
        if (stage != nullptr)
            _privateStakeStageProperty.SetValue(*stage);
        if (setEnd)
            _privateTimeEndProperty.SetValue(timeEnd);
    };
    const std::string current = Text("CurrentMatchGuessTime");
    // Tested before the tabs are told apart, so the finals and the groups show the same text.
    if (cfgItem->IsInFinalization()) {
        show(Text("NotOpen"), nullptr, false, false);
        return;
    }
    if (InFinalsItem()) {
        // Each branch relies on the ones before it having failed, so their order matters. Half an
        // hour before the finals' second stage, the first battle is already past, so the line
        // counts down 30 minutes and the stage text is given 4 instead of 8.
        if (cfgItem->IsInGroupCompetition()) {
            show(Text("NotOpen"), nullptr, false, true);
        } else if (now >= cfgItem->GetFinalsCompetitionEndBattleTime()) {
            show(Text("EventEnd"), nullptr, true, true);
        } else if (now < cfgItem->GetFinalsCompetitionFirstBattleTime()) {
            const std::string stage = Zarn::LanguageManager::GetValue("GroupAndFinalMatchGuessTime", 8);
            show(Countdown(cfgItem->GetFinalsCompetitionFirstBattleTime(), now), &stage, false, true);
        } else if (now < cfgItem->GetFinalsCompetitionFour2TwoBattleTime()) {
            const std::string stage = Zarn::LanguageManager::GetValue("GroupAndFinalMatchGuessTime", 4);
            show(Countdown(cfgItem->GetFinalsCompetitionFour2TwoBattleTime(), now), &stage, false, true);
        } else {
            // The end time was ruled out above, so this last countdown is still above zero.
            show(Countdown(cfgItem->GetFinalsCompetitionEndBattleTime(), now), &current, false, true);
        }
        return;
    }
    // Here the group stage being over is tested first, since its times are all past by then. The
    // last branch is still within the group stage but after its second deadline: the end flag is
    // set and the stage line goes back to the general text.
    if (!cfgItem->IsInGroupCompetition()) {
        show(Text("EventEnd"), nullptr, true, true);
    } else if (now < cfgItem->GetGroupCompetitionFirstBattleTime()) {
        const std::string stage = Zarn::LanguageManager::GetValue("GroupAndFinalMatchGuessTime", 8);
        show(Countdown(cfgItem->GetGroupCompetitionFirstBattleTime(), now), &stage, false, true);
    } else if (now < cfgItem->GetGroupCompetitionFour2TwoBattleTime()) {
        const std::string stage = Zarn::LanguageManager::GetValue("GroupAndFinalMatchGuessTime", 4);
        show(Countdown(cfgItem->GetGroupCompetitionFour2TwoBattleTime(), now), &stage, false, true);
    } else {
        show(Text("EventEnd"), &current, true, true);
    }
}

void PopPage_ChampionsRoundStake::OnTapHelp() {
    auto keys = std::make_shared<engine::ValueList>();
    // These stay language keys in the list, while the title is passed as finished text.
    for (const char* key :
         {"GuessRulesTitle", "VictoryGuessRulesIntro", "GuessRewardsTitle", "VictoryGuessRewardsIntro"})
        keys->Add(engine::Value(std::string(key)));
    const auto param = PageParam::Hash("dataArr", keys, "title", Text("VictoryGuess"));
    PageMgr::ShowPopPage("PopPage_Info", param.get());
}

} // namespace ZarnGUI
