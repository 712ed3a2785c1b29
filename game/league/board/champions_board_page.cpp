/*
 * Lays out a knockout bracket of avatar boxes, keeps its series scores and status line current,
 * and leads the player into his next battle. OnBringIn settles the season and starts a routine
 * that ticks once a second; a tick ends in the subclass's UpdateStageLine, and ShowStageLine turns
 * the times it is given into text and refreshes the next-battle fields through UpdateNextBattle.
 * Battle records are read from CLBracket::Records() when needed rather than kept on the page, and
 * a pushed change reaches the subclass as RedrawRecords. cfgItem is the shared state that gates
 * ticks, redraws and entry into the battle room.
 */
#include "game/league/board/champions_board_page.h"

#include "engine/reflect/convert.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/config/game_config_extensions.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/league/board/cl_bracket.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/groups/cl_group_mgr.h"
#include "game/planes/progression/plane_lookup.h"
#include "game/planes/progression/plane_profile.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"
#include <algorithm>

namespace ZarnGUI {

namespace {

using Zarn::ChampionsLeague_GroupState;

constexpr const char* kCountdownColour = "#EFE7A1";

// A null record is in no state at all, so the result of a lookup can be passed in unchecked.
bool Is(const std::shared_ptr<Zarn::CLGroup>& record, ChampionsLeague_GroupState state) {
    return record != nullptr && record->GroupState == static_cast<std::int32_t>(state);
}

// Without a time manager the clock reads 0.0, so a positive BattleTime then counts as still ahead.
double ServerNow() {
    return Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
}

} // namespace

// The index fixes a box's role: 0 to 3 are the left outer column from top to bottom, 4 to 7 the
// right one, 8 and 9 the inner left pair, 10 and 11 the inner right pair, 12 and 13 flank the
// middle, and 14 stands in the centre column. An inner box sits about halfway between the two
// beside it: box 8 has y 116, between 198 and 35.
const std::array<engine::Vector2, ChampionsBoardPage::kBoxes> ChampionsBoardPage::AvatarBoxPos{{
    {-684, 198},
    {-684, 35},
    {-684, -164},
    {-684, -328},
    {686, 198},
    {686, 35},
    {686, -164},
    {686, -328},
    {-446, 116},
    {-446, -245},
    {448, 116},
    {448, -245},
    {-210, -66},
    {211, -66},
    {0, -245},
}};

std::string ChampionsBoardPage::ScoreText(std::int32_t leftWins, std::int32_t rightWins) {
    if (leftWins == 0 && rightWins == 0)
        return {};
    return std::to_string(leftWins) + ":" + std::to_string(rightWins);
}

std::string ChampionsBoardPage::BoardDate(engine::DateTime at, double shift, bool withTime) {
    // The shift comes before any formatting because it can carry the date over midnight: 23:30
    // moved by 3600 seconds shows the next day and 00:30.
    const engine::DateTime shown = at.AddSeconds(shift);
    const std::string day = Zarn::DateText::DayShort(shown);
    return withTime ? day + " " + shown.ToString("HH:mm") : day;
}

double ChampionsBoardPage::DateShift() {
    // Both terms are offsets in seconds. A player at +7200 and a server at +28800 give -21600, so
    // the board's times move six hours back.
    return Zarn::UserProfile::Inst().Zoom() - static_cast<double>(Zarn::TimeManager::ServerTimezoneOffsetSeconds());
}

bool ChampionsBoardPage::DatesWithTime(const Zarn::ChampionsLeagueCfgItem& season) {
    return Zarn::GameConfigExtensions::IsChinaVersion() || !season.IsInFinalization();
}

std::string ChampionsBoardPage::Score(int pair) const {
    // The cast is there because Pair() hands out writable pointers and so isn't const; the value
    // is only read here.
    return const_cast<ChampionsBoardPage*>(this)->Pair(pair).score->Value;
}

bool ChampionsBoardPage::InBattle(int pair) const {
    return const_cast<ChampionsBoardPage*>(this)->Pair(pair).inBattle->Value;
}

// The table is rebuilt on each call from the addresses of this page's own properties, so a
// returned pair must not outlive the page. An index above 7 makes at() throw, and so does a
// negative one, which turns into a huge size_t.
ChampionsBoardPage::ScorePair ChampionsBoardPage::Pair(int index) {
    const std::array<ScorePair, 8> pairs{{
        {&_privateGroup82401ScoreProperty, &_privateGroup82401InBattleProperty},
        {&_privateGroup82402ScoreProperty, &_privateGroup82402InBattleProperty},
        {&_privateGroup82403ScoreProperty, &_privateGroup82403InBattleProperty},
        {&_privateGroup82404ScoreProperty, &_privateGroup82404InBattleProperty},
        {&_privateGroup42201ScoreProperty, &_privateGroup42201InBattleProperty},
        {&_privateGroup42202ScoreProperty, &_privateGroup42202InBattleProperty},
        {&_privateGroup22101ScoreProperty, &_privateGroup22101InBattleProperty},
        {&_privateGroup22102ScoreProperty, &_privateGroup22102InBattleProperty},
    }};
    return pairs.at(static_cast<std::size_t>(index));
}

void ChampionsBoardPage::ClearScores() {
    for (int i = 0; i < 8; ++i) {
        Pair(i).score->SetValue(std::string());
        Pair(i).inBattle->SetValue(false);
    }
}

// Wins are counted only once round 1 is over. Until then the score stays blank and the flag tells
// whether round 1 itself is being fought.
void ChampionsBoardPage::ShowScore(int pair, const Zarn::CLGroup& series, const Zarn::CLGroupTable& table) {
    const auto round1 = series.GetGroupBattleRound01Gid(table);
    if (round1 != nullptr && round1->IsBattleFinished) {
        std::int32_t defender = 0;
        std::int32_t attacker = 0;
        bool inBattle = false;
        // The defender's count comes out first here, while ScoreText takes the left side first, so
        // the two swap places below: defender 1 and attacker 2 read "2:1".
        series.GetDefenderScore2AttackerScoreIn3Group(table, defender, attacker, inBattle);
        // The attacker stands left of his series, as the next stage draws the left series' winner as its attacker.
        Pair(pair).score->SetValue(ScoreText(attacker, defender));
        Pair(pair).inBattle->SetValue(inBattle);
        return;
    }
    Pair(pair).score->SetValue(std::string());
    Pair(pair).inBattle->SetValue(Is(round1, ChampionsLeague_GroupState::InBattle));
}

void ChampionsBoardPage::FitBoard() {
    engine::Transform* board = GetTransform().Find("Board");
    const auto* page = GetGameObject().GetComponent<engine::RectTransform>();
    if (board == nullptr || page == nullptr)
        return;
    const engine::Rect area = page->GetRect();
    // An exact comparison of floats is enough, as _fittedFor holds a copy of an earlier reading of
    // the same rect. It keeps OnFrame from setting the transform again while the size stands
    // still.
    const bool fitted = area.width == _fittedFor.x && area.height == _fittedFor.y;
    // A page without a size yet, or one no taller than the head room, would give a zero or
    // negative scale. _fittedFor is left as it was, so a later frame tries again.
    if (area.width <= 0.0f || area.height <= kHeadRoom || fitted)
        return;
    _fittedFor = {area.width, area.height};
    // The tightest limit wins. A page of 1920 by 1080 gives 1920 / 2180 = 0.88 for the width and
    // 944 / 860 = 1.10 for the height, so the scale is 0.88; the cap of 1 keeps large pages from
    // enlarging the board.
    const float scale = std::min({area.width / kBoardWidth, (area.height - kHeadRoom) / kBoardHeight, kBoardMaxScale});
    board->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
    // The board's middle stays at the middle of the room below the head.
    if (auto* rect = board->GetGameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0.0f, -kHeadRoom / 2.0f});
}

void ChampionsBoardPage::OnFrame() {
    FitBoard();
}

// AvatarBoxPos is indexed without a check, so boxes must not exceed kBoxes. Each call also adds
// the tap handler, which OnDismiss removes once, so call this once for a page.
void ChampionsBoardPage::BuildBoard(int boxes) {
    FitBoard();
    _privateArrangeAvatars.OnItemSelect.Add({this, &ChampionsBoardPage::OnTapReview});
    for (int i = 0; i < boxes; ++i) {
        const auto box = Zarn::UIBindingHelper::GetItem(i, _privateArrangeAvatars);
        box->_privatePositionProperty.SetValue(AvatarBoxPos[static_cast<std::size_t>(i)]);
        box->Reset(std::string());
        box->_privateLineIndexProperty.SetValue(i);
        // True for the upper box of each outer pair: 0 and 1 stand at y 198 and 35, 2 and 3 at
        // -164 and -328.
        box->_privateName2TopProperty.SetValue(i == 0 || i == 2 || i == 4 || i == 6);
        // The seeds' columns stand close together, so their names go to the outer side.
        const float outward = AvatarBoxPos[static_cast<std::size_t>(i)].x < 0.0f ? -kNameAside : kNameAside;
        // Only the outer columns use the side offset: box 0 gets {-230, 0}, box 4 gets {230, 0},
        // and box 8 gets {0, -86}.
        box->_privateNamePositionProperty.SetValue(i < 8 ? engine::Vector2(outward, 0.0f)
                                                         : engine::Vector2(0.0f, -kNameBelow));
    }
}

void ChampionsBoardPage::OnBringIn() {
    // An id left from an earlier showing would make return2Room lead back again. SetReturnBattleId
    // therefore has to be called after this point to have any effect.
    ChampionsLeagueBattleId = 0;
    // The opener's season replaces one set earlier through SetSeason, and the active season is
    // only the fallback. With neither, cfgItem stays null and no ticks start.
    cfgItem = Param.TryGet<std::shared_ptr<Zarn::ChampionsLeagueCfgItem>>("cfgItem");
    if (cfgItem == nullptr)
        cfgItem = Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckActiveSeason();
    if (cfgItem != nullptr)
        StartRoutine(SecondTicks());
    // Series are drawn and flown while the board is open: it follows the records as they change.
    Zarn::CLGroupMgr::OnGroupUpdateEvent.Add({this, &ChampionsBoardPage::OnGroupUpdate});
}

void ChampionsBoardPage::OnGroupUpdate() {
    if (cfgItem != nullptr)
        RedrawRecords();
}

void ChampionsBoardPage::OnFinishBringIn() {
    // This has to follow OnBringIn, since OnTapBattleRoom turns back without a cfgItem.
    return2Room();
    AbstractPage::OnFinishBringIn();
}

void ChampionsBoardPage::OnDismiss(bool destroyed) {
    StopAllRoutines();
    Zarn::CLGroupMgr::OnGroupUpdateEvent.Remove({this, &ChampionsBoardPage::OnGroupUpdate});
    // BuildBoard added this handler, not OnBringIn, so it stays on a page that is dismissed but
    // kept.
    if (destroyed)
        _privateArrangeAvatars.OnItemSelect.Remove({this, &ChampionsBoardPage::OnTapReview});
    AbstractPage::OnDismiss(destroyed);
}

// Refreshes first and waits afterwards, so the line is filled at once. The loop has no exit of its
// own; StopAllRoutines in OnDismiss ends it.
engine::Routine ChampionsBoardPage::SecondTicks() {
    while (true) {
        RefershPerSecond();
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
}

void ChampionsBoardPage::RefershPerSecond() {
    if (cfgItem != nullptr)
        UpdateStageLine();
}

bool ChampionsBoardPage::UpdateNextBattle(const char* tipKey) {
    const auto next = Zarn::CLBracket::GetCurrentPrepareGroup(Zarn::CLBracket::Records(), ServerNow());
    if (next == nullptr || !OwnsBattle(*next)) {
        _privateHavBattleRoomProperty.SetValue(false);
        return false;
    }
    const double left = static_cast<double>(next->BattleTime) - ServerNow();
    // With 650 seconds left the room is still shut; from 600 on it can be entered. OnTapBattleRoom
    // applies the same limit.
    _privateCanEnterBattleRoomProperty.SetValue(left <= kPrepareRoomSeconds);
    _privateHavBattleRoomProperty.SetValue(true);
    // The stage number is split by its digits: 82403 would give 8, 4 and 3. The last digit is the
    // round within the series, which return2Room relies on too.
    const std::int32_t stage = next->Stage;
    _privateBattleLeftTimeProperty.SetValue(
        Zarn::LanguageManager::GetValue(tipKey, stage / 10000, stage / 100 % 10, stage % 10) + "\n" +
        Zarn::LanguageManager::GetValue(
            "MatchStartsIn",
            Zarn::TimeFormatter::FormatTimeByColor(left, Zarn::TimeFormatter::TimeUnitType::t1, kCountdownColour)));
    return true;
}

// Looks the battle up again, because the line on screen can be a second old. return2Room enters
// through here as well, so the same checks hold on the way back from a round.
void ChampionsBoardPage::OnTapBattleRoom() {
    const auto next = Zarn::CLBracket::GetCurrentPrepareGroup(Zarn::CLBracket::Records(), ServerNow());
    if (next == nullptr || !OwnsBattle(*next) || cfgItem == nullptr)
        return;
    if (static_cast<double>(next->BattleTime) - ServerNow() > kPrepareRoomSeconds) {
        // The tip names the moment the room opens, not the battle's start: a battle at 20:00 shows
        // 19:50.
        const engine::DateTime opens =
            Zarn::TimeUtil::TimestampToLocalTime(static_cast<double>(next->BattleTime) - kPrepareRoomSeconds);
        TipsMgr::Inst()->Create("PrepareRoomOpensIn", engine::Color::Clear(),
                                {Zarn::DateText::DayShort(opens) + " " + opens.ToString("HH:mm")});
        return;
    }
    // GetCurrentPrepareGroup also returns battles in this state, so the countdown can run for one
    // that can't be joined yet.
    if (Is(next, ChampionsLeague_GroupState::Indeterminacy)) {
        TipsMgr::Inst()->Create("WaitOtherPlayersCompleteMatchTip", engine::Color::Clear());
        return;
    }
    const auto category = static_cast<std::int32_t>(
        Zarn::PlaneLookup::GetPlaneCategory(Zarn::ProfileMgr::Get<Zarn::PlaneProfile>()->CurrentPlane()));
    if (category > cfgItem->MaxUsePlaneCategory) {
        static constexpr const char* kClasses[] = {"C", "B", "A", "S"};
        // The clamp keeps the index within the four letters. A limit of 1 names "B", and one above
        // 3 still names "S".
        const std::int32_t top = std::clamp(cfgItem->MaxUsePlaneCategory, 0, 3);
        TipsMgr::Inst()->Create("PlaneAvailable", engine::Color::Clear(), {kClasses[top]});
        return;
    }
    Zarn::CLGroupMgr::JoinChampionsLeagueBattleGroup(next->Id, next->GameMode);
}

void ChampionsBoardPage::SetReturnBattleId(std::int32_t battleId) {
    ChampionsLeagueBattleId = battleId;
}

void ChampionsBoardPage::return2Room() {
    // An id among the page's parameters goes before the one from SetReturnBattleId; 0 means there
    // is no round to return from.
    const std::int32_t id = Param.TryPopGet<std::int32_t>("championsLeagueBattleId", ChampionsLeagueBattleId);
    if (id == 0)
        return;
    const Zarn::CLGroupTable& table = Zarn::CLBracket::Records();
    const auto round = Zarn::CLBracket::GetCLGroupByBattleId(table, id);
    // The third round is the last of its series, so nothing follows it.
    if (round == nullptr || round->Stage % 10 == 3)
        return;
    // After round 1 the second round is tried first, and one that isn't waiting falls through to
    // the third. The round found here only decides whether to go on; OnTapBattleRoom picks the
    // battle itself.
    if (round->Stage % 10 == 1) {
        const auto second = round->GetGroupBattleRound02Gid(table);
        if (second == nullptr)
            return;
        if (Is(second, ChampionsLeague_GroupState::Waiting)) {
            OnTapBattleRoom();
            return;
        }
    }
    if (Is(round->GetGroupBattleRound03Gid(table), ChampionsLeague_GroupState::Waiting))
        OnTapBattleRoom();
}

void ChampionsBoardPage::OnTapReview(std::shared_ptr<Zarn::ItemContext> item) {
    _privateArrangeAvatars.Select(nullptr);
    // An item that is null or of another type casts to null and opens nothing. A box without a
    // series does nothing here either, as OpenReview never falls back to the bubble.
    if (const auto box = std::dynamic_pointer_cast<ChampionsLeagueAvatarItem>(item))
        box->OpenReview();
}

void ChampionsBoardPage::ShowStageLine(const StageLine& line) {
    const auto duration = [](double seconds) {
        return Zarn::TimeFormatter::FormatTime(seconds, Zarn::TimeFormatter::TimeUnitType::t1);
    };
    // during is tested first and so outranks before.
    if (line.during) {
        _privateSeasonTimeProperty.SetValue(Zarn::LanguageManager::GetValue(line.endsKey, duration(line.leftSeconds)));
        // With no seconds left the flag keeps its last value, and a later call with during false
        // clears it.
        if (line.leftSeconds > 0)
            line.inStage.SetValue(true);
        UpdateNextBattle(line.tipKey);
        return;
    }
    _privateSeasonTimeProperty.SetValue(
        line.before ? Zarn::LanguageManager::GetValue(line.startsKey, duration(line.startsInSeconds))
                    : Zarn::LanguageManager::GetValue(line.overKey));
    // Outside the stage UpdateNextBattle isn't asked, so the button is hidden even if a battle is
    // waiting.
    _privateHavBattleRoomProperty.SetValue(false);
    line.inStage.SetValue(false);
}

} // namespace ZarnGUI
