/*
 * Fills the finals board from the battle records and writes its dates, countdown line and review
 * buttons. Bringing the page in writes the captions first and draws last; a redraw resets the
 * boxes, places the series and then marks the seats nobody holds yet. Boxes 0 to 7 hold the
 * quarter-finalists, 8 to 11 the semi-finalists, 12 and 13 the finalists and 14 the winner of the
 * third-place match. Score slots run 0 to 3, 4 and 5, then 6 for the final and 7 for third place.
 */
#include "game/league/board/pop_page_champions_finals_competition.h"

#include "engine/base/value_list.h"
#include "engine/reflect/convert.h"
#include "game/core/time/time_formatter.h"
#include "game/league/board/cl_bracket.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

using Zarn::ChampionsLeague_GroupState;

constexpr int kLastGroupSlot = 3;
constexpr std::size_t kGroupWinners = 8;

} // namespace

// In box order, two neighbours to a quarter-final: A1 meets B2, B1 meets A2. The order must match
// what battle_arrange yields, or a seat would show one label and then another place's pilot.
const std::array<const char*, 8> PopPage_ChampionsFinalsCompetition::rankNameInfos{"A1", "B2", "B1", "A2",
                                                                                   "C1", "D2", "D1", "C2"};
const std::array<std::array<int, 2>, 4> PopPage_ChampionsFinalsCompetition::battle_arrange{
    {{0, 4}, {1, 5}, {2, 6}, {3, 7}}};

void PopPage_ChampionsFinalsCompetition::OnCreate() {
    BuildBoard(kBoxes);
    for (int i = 0; i < 8; ++i)
        Box(i)->_privateNameProperty.SetValue(rankNameInfos[static_cast<std::size_t>(i)]);
    // The labels are written as names first, because this call replaces a name only where it is
    // empty or still equals its label.
    MarkOpenSeeds();
}

// Reads cfgItem without a test, so callers check it for null. The hour is included here whatever
// DatesWithTime says.
std::string PopPage_ChampionsFinalsCompetition::FinalDate() const {
    return BoardDate(cfgItem->GetFinalsCompetitionEndBattleTime(), DateShift(), true);
}

void PopPage_ChampionsFinalsCompetition::OnBringIn() {
    ChampionsBoardPage::OnBringIn();
    if (cfgItem == nullptr)
        return;
    _privateSeasonTitleProperty.SetValue(Zarn::LanguageManager::GetValue("ChampionsCupFinalMatch", cfgItem->SeasonId));
    UpdateStageLine();
    const double shift = DateShift();
    const bool withTime = DatesWithTime(*cfgItem);
    _privateBattleTime824Property.SetValue(BoardDate(cfgItem->GetFinalsCompetitionFirstBattleTime(), shift, withTime));
    _privateBattleTime422Property.SetValue(
        BoardDate(cfgItem->GetFinalsCompetitionFour2TwoBattleTime(), shift, withTime));
    const std::string last = BoardDate(cfgItem->GetFinalsCompetitionEndBattleTime(), shift, withTime);
    _privateChampionshipsTimeProperty.SetValue(Zarn::LanguageManager::GetValue("1To2PlaceMatch") + "\n" + last);
    _privateThirdWinnerChampionshipsTimeProperty.SetValue(Zarn::LanguageManager::GetValue("3rdPlaceMatch") + "\n" +
                                                          last);
    // Drawn last, because DrawSeries may replace the two match captions written above with the
    // bare date.
    Refresh();
}

void PopPage_ChampionsFinalsCompetition::Refresh() {
    Draw(Zarn::CLBracket::Records());
}

void PopPage_ChampionsFinalsCompetition::RedrawRecords() {
    Refresh();
}

// Seats the group stage's winners while the quarter-finals have no records. Sorted by group and
// then battle id, with two series to a group, index 2g is place 1 of group g and 2g + 1 its place
// 2. With fewer than eight records the fixed indexes below would run past the list, so nobody is
// seated.
void PopPage_ChampionsFinalsCompetition::PlaceGroupWinners(const Zarn::CLGroupTable& table) {
    Zarn::CLGroupList groups = Zarn::CLBracket::GetRankIn8Groups(table);
    std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return a->GroupId != b->GroupId ? a->GroupId < b->GroupId : a->BattleId < b->BattleId;
    });
    if (groups.size() < kGroupWinners)
        return;
    // A1, B1, C1, D1, then B2, A2, D2, C2.
    const std::array<std::shared_ptr<Zarn::CLGroup>, 8> ordered{groups[0], groups[2], groups[4], groups[6],
                                                                groups[3], groups[1], groups[7], groups[5]};
    for (std::size_t i = 0; i < battle_arrange.size(); ++i) {
        for (std::size_t side = 0; side < 2; ++side) {
            // For example i = 1, side = 1 is box 3: battle_arrange gives 5, and ordered[5] is
            // groups[1], which is A2, the label in rankNameInfos[3].
            const int boxIndex = static_cast<int>(2 * i + side);
            const auto& record = ordered[static_cast<std::size_t>(battle_arrange[i][side])];
            const auto box = Box(boxIndex);
            if (record->Winner >= 1) {
                box->_privateNameProperty.SetValue(Zarn::CLBracket::GetPlayerName(table, record->Winner));
                box->_privateAvatarProperty.SetValue(
                    Zarn::UIDataUtils::GetAvatarSprite(Zarn::CLBracket::GetPlayerAvatar(table, record->Winner)));
                box->SetPlayerId(record->Winner);
            } else if (record->IsBattleFinished) {
                // A series that finished without a winner leaves the seat empty, and the flag
                // keeps MarkOpenSeeds from labelling it as open. An undecided series touches
                // nothing, so the box stays as Reset left it.
                box->_privateNameProperty.SetValue(std::string());
                box->_privateEmptyProperty.SetValue(true);
            }
        }
    }
}

void PopPage_ChampionsFinalsCompetition::Draw(const Zarn::CLGroupTable& table) {
    // MarkOpenSeeds judges a seat by the avatar and empty flag that DrawSeries leaves, so it has
    // to run second.
    DrawSeries(table);
    MarkOpenSeeds();
    // Once the final is decided, the board names its winner over the bracket.
    const auto final = Zarn::CLBracket::GetChampionshipsGroup(table);
    const bool decided = final != nullptr && final->IsBattleFinished && final->Winner > 0;
    _privateChampionLineProperty.SetValue(
        decided
            ? Zarn::LanguageManager::GetValue("CupChampionNamed", Zarn::CLBracket::GetPlayerName(table, final->Winner))
            : std::string());
}

void PopPage_ChampionsFinalsCompetition::MarkOpenSeeds() {
    for (int i = 0; i < static_cast<int>(rankNameInfos.size()); ++i) {
        const auto box = Box(i);
        const bool open = box->Avatar() == ChampionsLeagueAvatarItem::kQuestionMark && !box->Empty();
        // The label splits into group and place: for "B2" the digit is not 1, so the runner-up
        // text is taken with "B" as its argument.
        const std::string label = rankNameInfos[static_cast<std::size_t>(i)];
        // Written for taken seats as well, as an empty text, so that a label vanishes once its
        // pilot is seated.
        box->_privateSeedTextProperty.SetValue(open ? label : std::string());
        // Until the group stage has placed its pilots, the seat says whose it will be.
        if (open && (box->Name() == label || box->Name().empty()))
            box->_privateNameProperty.SetValue(Zarn::LanguageManager::GetValue(
                label[1] == '1' ? "CupSeedGroupWinner" : "CupSeedGroupRunnerUp", label.substr(0, 1)));
    }
}

void PopPage_ChampionsFinalsCompetition::DrawSeries(const Zarn::CLGroupTable& table) {
    for (int i = 0; i < kBoxes; ++i)
        Box(i)->Reset(i < 8 ? rankNameInfos[static_cast<std::size_t>(i)] : "");
    ClearScores();
    Zarn::CLGroupList quarter = Zarn::CLBracket::GetFinalsRankIn8Groups(table);
    if (quarter.empty()) {
        PlaceGroupWinners(table);
        ClearScores();
        _privateCanReviewRankOneProperty.SetValue(false);
        _privateCanReviewRankThirdProperty.SetValue(false);
        return;
    }
    // Series k takes boxes 2k and 2k + 1, so the battle id order decides where each pair stands.
    // The cap of four keeps a surplus record out of the semi-finalists' boxes, which begin at 8.
    Zarn::CLBracket::SortByBattleId(quarter);
    for (std::size_t k = 0; k < quarter.size() && k < 4; ++k) {
        const Zarn::CLGroup& s = *quarter[k];
        // The attacker left, the defender right: the next stage's attacker is the left series' winner.
        Box(static_cast<int>(2 * k))
            ->SetModelInfo(s.AttackerName.value_or(""), s.AttackerAvatar.value_or(""), s.IsAttackerRise(),
                           s.IsAttackerBeLose(), s.Attacker == 0, s.IsAttackerGiveUpAllGroup(table));
        Box(static_cast<int>(2 * k))->SetPlayerId(s.Attacker);
        Box(static_cast<int>(2 * k + 1))
            ->SetModelInfo(s.DefenderName.value_or(""), s.DefenderAvatar.value_or(""), s.IsDefenderRise(),
                           s.IsDefenderBeLose(), s.Defender == 0, s.IsDefenderGiveUpAllGroup(table));
        Box(static_cast<int>(2 * k + 1))->SetPlayerId(s.Defender);
        if (s.IsBattleFinished && s.Winner > 0) {
            // The review of a decided series hangs on the box its winner moves to: series 2 uses
            // box 10. The portrait there comes later, from the semi-final's own record.
            Box(static_cast<int>(8 + k))->_privateCanReviewProperty.SetValue(s.IsAnyGroupBattleJoined(table));
            Box(static_cast<int>(8 + k))->SetReviewBattleId(quarter[k]);
        }
        ShowScore(static_cast<int>(k), s, table);
    }
    // Fetched before the semi-finals are drawn, since the finalists' boxes also need the final's
    // result for their rank icon and give-up mark.
    const auto final = Zarn::CLBracket::GetChampionshipsGroup(table);
    Zarn::CLGroupList semi = Zarn::CLBracket::GetFinalsRankIn4Groups(table);
    Zarn::CLBracket::SortByBattleId(semi);
    for (const auto& series : semi) {
        const Zarn::CLGroup& s = *series;
        // The tens digit of the stage names the semi-final and the last digit the round. A stage
        // ending in 23 gives pairing 23 and n = 2, hence boxes 10 and 11 for the players, 13 for
        // the winner and score slot 5.
        const int pairing = s.Stage % 100;
        const int n = pairing >= 10 && pairing <= 19 ? 1 : pairing >= 20 && pairing <= 29 ? 2 : 0;
        if (n == 0)
            continue;
        const int d = n == 1 ? 8 : 10;
        const int w = n == 1 ? 12 : 13;
        const auto round1 = s.GetGroupBattleRound01Gid(table);
        // While round 1 is in the Indeterminacy state, a side with no player is merely unknown,
        // and its box keeps what Reset left. Drawing it would mark the seat as having nobody.
        const bool unsettled =
            round1 != nullptr &&
            round1->GroupState == static_cast<std::int32_t>(ChampionsLeague_GroupState::Indeterminacy);
        if (!(s.Attacker <= 0 && unsettled)) {
            Box(d)->SetModelInfo("", s.AttackerAvatar.value_or(""), s.IsAttackerRise(), s.IsAttackerBeLose(),
                                 s.Attacker == 0, s.IsAttackerGiveUpAllGroup(table));
            Box(d)->SetPlayerId(s.Attacker);
        }
        if (!(s.Defender <= 0 && unsettled)) {
            Box(d + 1)->SetModelInfo("", s.DefenderAvatar.value_or(""), s.IsDefenderRise(), s.IsDefenderBeLose(),
                                     s.Defender == 0, s.IsDefenderGiveUpAllGroup(table));
            Box(d + 1)->SetPlayerId(s.Defender);
        }
        if (s.Winner > 0 || s.IsBattleFinished) {
            const auto winner = Box(w);
            winner->SetModelInfo("", (s.Winner == s.Attacker ? s.AttackerAvatar : s.DefenderAvatar).value_or(""), false,
                                 false, s.Winner == 0, false);
            winner->_privateCanReviewProperty.SetValue(s.IsAnyGroupBattleJoined(table));
            winner->SetReviewBattleId(series);
            winner->SetPlayerId(s.Riser);
            // Rank icon and give-up mark wait for the final. The give-up mark is read from the
            // side of the final the pilot stood on, not from this semi-final.
            if (final != nullptr && final->IsBattleFinished) {
                winner->_privateRankAvatarProperty.SetValue(
                    Zarn::UIDataUtils::GetRankIcon(final->Riser == s.Winner ? 1 : 2));
                winner->_privateGiveUpProperty.SetValue(s.Winner == final->Attacker
                                                            ? final->IsAttackerGiveUpAllGroup(table)
                                                            : final->IsDefenderGiveUpAllGroup(table));
            }
        }
        ShowScore(n == 1 ? 4 : 5, s, table);
    }
    if (final != nullptr) {
        ShowScore(6, *final, table);
        // Once the final can be reviewed, the two-line caption from OnBringIn gives way to the
        // date alone.
        _privateCanReviewRankOneProperty.SetValue(final->IsAnyGroupBattleJoined(table));
        // Written in the player's zone, as every other date of the board.
        if (CanReviewRankOne() && cfgItem != nullptr)
            _privateChampionshipsTimeProperty.SetValue(FinalDate());
    } else {
        _privateCanReviewRankOneProperty.SetValue(false);
    }
    const auto third = Zarn::CLBracket::GetThirdWinnerChampionshipsGroup(table);
    if (third != nullptr) {
        // Box 14 is filled only by a winner; until there is one it stays as Reset left it.
        if (third->Winner > 0) {
            Box(14)->_privateAvatarProperty.SetValue(
                Zarn::UIDataUtils::GetAvatarSprite(Zarn::CLBracket::GetPlayerAvatar(table, third->Winner)));
            Box(14)->_privateRankAvatarProperty.SetValue(Zarn::UIDataUtils::GetRankIcon(3));
            Box(14)->SetPlayerId(third->Winner);
        }
        ShowScore(7, *third, table);
        _privateCanReviewRankThirdProperty.SetValue(third->IsAnyGroupBattleJoined(table));
        if (_privateCanReviewRankThirdProperty.Value && cfgItem != nullptr)
            _privateThirdWinnerChampionshipsTimeProperty.SetValue(FinalDate());
    } else {
        _privateCanReviewRankThirdProperty.SetValue(false);
    }
}

void PopPage_ChampionsFinalsCompetition::OpenReview(const std::shared_ptr<Zarn::CLGroup>& series) {
    if (series == nullptr)
        return;
    auto ids = std::make_shared<engine::ValueList>();
    // A series is known by its third round's record, and its rounds have consecutive battle ids: a
    // series with BattleId 43 is reviewed as 41, 42 and 43.
    for (const std::int32_t id : {series->BattleId - 2, series->BattleId - 1, series->BattleId})
        ids->Add(engine::Value(id));
    PageParam param;
    param.Set("battleIds", engine::Value(ids));
    param.Set("group", engine::ToValue(series));
    param.Set("winnerByAvatarModel", engine::Value(series->Winner));
    PageMgr::ShowPopPage("PopPage_ChampionsBattleRecord", &param);
}

void PopPage_ChampionsFinalsCompetition::OnTapRankOneReview() {
    OpenReview(Zarn::CLBracket::GetChampionshipsGroup(Zarn::CLBracket::Records()));
}

void PopPage_ChampionsFinalsCompetition::OnTapRankThirdReview() {
    OpenReview(Zarn::CLBracket::GetThirdWinnerChampionshipsGroup(Zarn::CLBracket::Records()));
}

void PopPage_ChampionsFinalsCompetition::OnTapHallOfFame() {
    PageParam param;
    param.Set("cfgItem", engine::ToValue(cfgItem));
    PageMgr::ShowPopPage("PopPage_ChampionsHistory", &param);
}

void PopPage_ChampionsFinalsCompetition::OnTapRewardPreview() {
    PageMgr::ShowPopPage("PopPage_ChampionsRankRwd", nullptr);
}

// The group board claims the slots up to 3, so between them the two pages take each battle exactly
// once.
bool PopPage_ChampionsFinalsCompetition::OwnsBattle(const Zarn::CLGroup& battle) const {
    return battle.GroupId > kLastGroupSlot;
}

// A match that has no record, is unfinished or finished without a winner counts as undecided, and
// either match alone keeps the finals open.
bool PopPage_ChampionsFinalsCompetition::FinalsPlayed(const Zarn::CLGroupTable& table) {
    const auto decided = [](const std::shared_ptr<Zarn::CLGroup>& series) {
        return series != nullptr && series->IsBattleFinished && series->Winner > 0;
    };
    return decided(Zarn::CLBracket::GetChampionshipsGroup(table)) &&
           decided(Zarn::CLBracket::GetThirdWinnerChampionshipsGroup(table));
}

void PopPage_ChampionsFinalsCompetition::UpdateStageLine() {
    const engine::DateTime now = Zarn::ChampionsLeagueCfgData::NowTime();
    // Both earlier stages count as before the finals, so this flag is also set while the groups
    // are playing.
    const bool before = cfgItem->IsInFinalization() || cfgItem->IsInGroupCompetition();
    // Once the final and the third-place match are decided, the finals are over whatever time the
    // stage still has.
    const bool played = FinalsPlayed(Zarn::CLBracket::Records());
    ShowStageLine({before, !before && !played && cfgItem->IsInFinalsCompetition(),
                   (cfgItem->FinalsCompetition.StartTime - now).TotalSeconds(), cfgItem->GetFinalsCompetitionLeftTime(),
                   "FinalMatchStartsIn", "FinalMatchEndsIn", "FinalMatchTip", "FinalMatchEnded",
                   _privateInFinalsCompetitionProperty});
}

} // namespace ZarnGUI
