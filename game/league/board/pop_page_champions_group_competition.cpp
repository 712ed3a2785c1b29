/*
 * Draws the group-stage board for one group and writes its dates and countdown line. A tab press
 * or bringing the page in goes through ShowGroup, which stores the group, remembers it for the
 * next visit and redraws; a change of records redraws the same group. Boxes 0 to 7 hold the first
 * round's players, 8 to 11 the second round's, and 12 and 13 the two winners who go on. Groups are
 * counted from 1 on the page but from 0 in the records.
 */
#include "game/league/board/pop_page_champions_group_competition.h"

#include "game/core/time/time_formatter.h"
#include "game/hangar/settings/choice_buttons.h"
#include "game/league/board/cl_bracket.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

namespace {

using Zarn::ChampionsLeague_GroupState;
using Zarn::ChampionsLeague_StageType;

constexpr const char* kLetters[] = {"A", "B", "C", "D"};
// The third round's record stands for its whole series, so only that one is asked for.
constexpr int kDecidingRound = 3;
constexpr int kLastGroupSlot = 3;

} // namespace

// One row per group, two neighbours to a series: in group A rank 1 meets 20 and 5 meets 24. Each
// rank from 1 to 32 stands in exactly one place, and each pair joins one of the first sixteen with
// one of the last sixteen.
const std::array<std::array<std::int32_t, 8>, 4> PopPage_ChampionsGroupCompetition::Group_Rank_Infos{{
    {1, 20, 5, 24, 9, 28, 13, 32},
    {2, 19, 6, 23, 10, 27, 14, 31},
    {3, 18, 7, 22, 11, 26, 15, 30},
    {4, 17, 8, 21, 12, 25, 16, 29},
}};

void PopPage_ChampionsGroupCompetition::OnCreate() {
    BuildBoard(kGroupBoxes);
    ChoiceButtons::Bind(GetGameObject());
}

void PopPage_ChampionsGroupCompetition::OnBringIn() {
    ChampionsBoardPage::OnBringIn();
    if (cfgItem == nullptr)
        return;
    const std::int32_t own = Zarn::CLBracket::GetMeGroupCompetitionGroupId(Zarn::CLBracket::Records());
    // A remembered group wins; otherwise the record's slot, counted from 0, becomes a page number:
    // slot 2 opens group 3, and -1 opens group 1.
    ShowGroup(_cacheIndex != 0 ? _cacheIndex : own >= 0 ? own + 1 : 1);
    _privateSeasonTitleProperty.SetValue(Zarn::LanguageManager::GetValue("ChampionsCupGroupMatch", cfgItem->SeasonId));
    UpdateStageLine();
    const double shift = DateShift();
    const bool withTime = DatesWithTime(*cfgItem);
    _privateBattleTime824Property.SetValue(BoardDate(cfgItem->GetGroupCompetitionFirstBattleTime(), shift, withTime));
    _privateBattleTime422Property.SetValue(
        BoardDate(cfgItem->GetGroupCompetitionFour2TwoBattleTime(), shift, withTime));
}

// No argument leaves the board as it is; one that is no number opens group 1.
void PopPage_ChampionsGroupCompetition::ClickButton(engine::ValueList args) {
    if (args.Count() > 0)
        ShowGroup(args[0].TryToInt32().value_or(1));
}

void PopPage_ChampionsGroupCompetition::ShowGroup(int group) {
    if (group < 1 || group > 4)
        group = 1;
    // Set before the redraw, because Draw takes the group from this property.
    _privateGroupIndexProperty.SetValue(group);
    _cacheIndex = group;
    RefershGroupInfo();
}

void PopPage_ChampionsGroupCompetition::RefershGroupInfo() {
    Draw(Zarn::CLBracket::Records());
}

void PopPage_ChampionsGroupCompetition::RedrawRecords() {
    RefershGroupInfo();
}

void PopPage_ChampionsGroupCompetition::Draw(const Zarn::CLGroupTable& table) {
    // Checked again because Draw can be called without ShowGroup, and the value indexes two arrays
    // of four.
    const int group = GroupIndex() >= 1 && GroupIndex() <= 4 ? GroupIndex() : 1;
    const std::string letter = kLetters[group - 1];
    const auto& ranks = Group_Rank_Infos[static_cast<std::size_t>(group - 1)];
    // Reset clears what the group shown before left behind. The two places that go on are labelled
    // even without records, for example C1 and C2.
    for (int i = 0; i < kGroupBoxes; ++i) {
        const auto box = Box(i);
        box->Reset(i < 8 ? Zarn::LanguageManager::GetValue("KnockOutEnteredPlayer", ranks[static_cast<std::size_t>(i)])
                         : std::string());
        if (i == 12)
            box->_privateGroupRankProperty.SetValue(letter + "1");
        if (i == 13)
            box->_privateGroupRankProperty.SetValue(letter + "2");
    }
    ClearScores();

    Zarn::CLGroupList first = Zarn::CLBracket::GetGroupCompetitionRankIn8Players(
        table, ChampionsLeague_StageType::GroupCompetition824, group - 1, kDecidingRound);
    Zarn::CLBracket::SortByBattleId(first);
    // Boxes 2k and 2k + 1 take series k in battle id order; more than four would spill into the
    // second round's boxes.
    for (std::size_t k = 0; k < first.size() && k < 4; ++k) {
        const Zarn::CLGroup& s = *first[k];
        // The attacker left, the defender right: the next stage's attacker is the left series' winner.
        const auto defender = Box(static_cast<int>(2 * k + 1));
        defender->SetModelInfo(s.DefenderName.value_or(std::string()), s.DefenderAvatar.value_or(std::string()),
                               s.IsDefenderRise(), s.IsDefenderBeLose(), s.Defender == 0,
                               s.IsDefenderGiveUpAllGroup(table));
        defender->SetPlayerId(s.Defender);
        const auto attacker = Box(static_cast<int>(2 * k));
        attacker->SetModelInfo(s.AttackerName.value_or(std::string()), s.AttackerAvatar.value_or(std::string()),
                               s.IsAttackerRise(), s.IsAttackerBeLose(), s.Attacker == 0,
                               s.IsAttackerGiveUpAllGroup(table));
        attacker->SetPlayerId(s.Attacker);
        if (s.IsBattleFinished && s.Winner >= 1) {
            const auto review = Box(static_cast<int>(8 + k));
            review->_privateCanReviewProperty.SetValue(s.IsAnyGroupBattleJoined(table));
            review->SetReviewBattleId(first[k]);
        }
        ShowScore(static_cast<int>(k), s, table);
    }

    Zarn::CLGroupList second = Zarn::CLBracket::GetGroupCompetitionRankIn8Players(
        table, ChampionsLeague_StageType::GroupCompetition422, group - 1, kDecidingRound);
    Zarn::CLBracket::SortByBattleId(second);
    for (const auto& series : second) {
        const Zarn::CLGroup& s = *series;
        // A stage ending in 13 gives n = 1: players in boxes 8 and 9, winner in 12, score slot 4.
        // One ending in 23 gives boxes 10, 11 and 13 and slot 5. A pairing outside 10 to 29 has no
        // boxes and is skipped.
        const int pairing = s.Stage % 100;
        const int n = pairing >= 10 && pairing <= 19 ? 1 : pairing >= 20 && pairing <= 29 ? 2 : 0;
        if (n == 0)
            continue;
        const int d = n == 1 ? 8 : 10;
        const int w = n == 1 ? 12 : 13;
        const auto round1 = s.GetGroupBattleRound01Gid(table);
        // An absent player can mean two things: with round 1 in the Indeterminacy state he is not
        // known yet and the box is left alone; otherwise the seat is drawn as held by nobody.
        const bool unsettled =
            round1 != nullptr &&
            round1->GroupState == static_cast<std::int32_t>(ChampionsLeague_GroupState::Indeterminacy);
        if (!(s.Attacker < 1 && unsettled)) {
            Box(d)->SetModelInfo(std::string(), s.AttackerAvatar.value_or(std::string()), s.IsAttackerRise(),
                                 s.IsAttackerBeLose(), s.Attacker == 0, s.IsAttackerGiveUpAllGroup(table));
            Box(d)->SetPlayerId(s.Attacker);
        }
        if (!(s.Defender < 1 && unsettled)) {
            Box(d + 1)->SetModelInfo(std::string(), s.DefenderAvatar.value_or(std::string()), s.IsDefenderRise(),
                                     s.IsDefenderBeLose(), s.Defender == 0, s.IsDefenderGiveUpAllGroup(table));
            Box(d + 1)->SetPlayerId(s.Defender);
        }
        if (s.Winner >= 1 || s.IsBattleFinished) {
            const auto winner = Box(w);
            winner->SetModelInfo(std::string(),
                                 (s.Winner == s.Attacker ? s.AttackerAvatar : s.DefenderAvatar).value_or(std::string()),
                                 false, false, s.Winner == 0, false);
            winner->_privateCanReviewProperty.SetValue(s.IsAnyGroupBattleJoined(table));
            // The two series are not played off against each other here: the first one's winner
            // takes place 1 of the group and the second one's place 2.
            winner->_privateGroupRankProperty.SetValue(letter + (n == 1 ? "1" : "2"));
            winner->SetReviewBattleId(series);
            winner->SetPlayerId(s.Winner);
        }
        ShowScore(n == 1 ? 4 : 5, s, table);
    }
}

bool PopPage_ChampionsGroupCompetition::OwnsBattle(const Zarn::CLGroup& battle) const {
    return battle.GroupId <= kLastGroupSlot;
}

void PopPage_ChampionsGroupCompetition::UpdateStageLine() {
    const engine::DateTime now = Zarn::ChampionsLeagueCfgData::NowTime();
    const bool before = cfgItem->IsInFinalization();
    ShowStageLine({before, !before && cfgItem->IsInGroupCompetition(),
                   (cfgItem->GroupCompetition.StartTime - now).TotalSeconds(), cfgItem->GetGroupCompetitionLeftTime(),
                   "GroupMatchStartsIn", "GroupMatchEndsIn", "GroupMatchTip", "GroupMatchIsOver",
                   _privateInGroupCompetitionProperty});
}

} // namespace ZarnGUI
