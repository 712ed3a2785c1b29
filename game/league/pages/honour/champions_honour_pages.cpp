/*
 * Shows the player's champions cup rewards and placings, both stored as JSON text in the user
 * profile, and lets him choose the rewards for his honour wall. The two lists are built alike: the
 * text becomes a dictionary, its season keys are sorted by number, and the rows are filled by
 * position. On the reward grid Refresh also restores the stored wall, taps on cells change it, and
 * OnTapChangeWall sends it on confirming. The state of choosing decides whether filler cells stand
 * in the grid. The last page shows a team name and avatar from its parameters.
 */
#include "game/league/pages/honour/champions_honour_pages.h"
#include "game/league/pages/main/champions_league_page.h"

#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"
#include "game/core/time/time_util.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/league/data/champions_league_profile.h"
#include "game/net/json_rpc_result.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_direction.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>
#include <array>

namespace ZarnGUI {
namespace {

constexpr float kSmallGoldScale = 0.55f;
constexpr float kIconScale = 0.6f;
const engine::Vector2 kBubbleOffset{0.0f, -37.0f};

// The position in this table is the placing index read from "rk", so the order must not change,
// though it does not follow the places: 4 is "Final4thPlace", 5 is "Final1stPlace" and 7 is
// "Final3rdPlace". Index 0 is the empty name that a missing placing falls back to.
constexpr std::array<const char*, 8> kRankNames{"",
                                                "Group5To8Place",
                                                "Group4thPlace",
                                                "Final5To8Place",
                                                "Final4thPlace",
                                                "Final1stPlace",
                                                "Final2ndPlace",
                                                "Final3rdPlace"};

/// The season number of a key ("S12", "s3"): the whole number after its letter, -1 for none.
std::int32_t SeasonNumber(const std::string& key) {
    // The size test comes first because substr(1) throws on an empty key. "S12" gives 12; "S"
    // alone or "Sx" gives -1.
    return key.size() > 1 ? engine::NumberParse::TryParseInt32(key.substr(1)).value_or(-1) : -1;
}

// Null stands alike for empty text, text that does not parse and JSON whose top level is no
// dictionary, so callers need a single test.
std::shared_ptr<engine::ValueDict> DictOf(const std::string& text) {
    if (text.empty())
        return nullptr;
    const auto parsed = engine::Json::TryParse(text);
    return parsed ? parsed->AsDict() : nullptr;
}

void WhiteTip(const char* key) {
    TipsMgr::Inst()->Create(key, engine::Color::Clear());
}

} // namespace

// Cells are filled by position, so this one may have been a filler before; that is why the empty
// flag is cleared here. The selected flag is left alone: Refresh sets it on each reward cell in
// its second pass.
void PersonChampionsHonourItem::SetReward(const std::string& seasonKey, const std::string& rewardType) {
    SeasonKey = seasonKey;
    ConstType = rewardType;
    _privateSeasonTitleProperty.SetValue(seasonKey);
    _privateSeasonNameProperty.SetValue(Zarn::LanguageManager::GetValue("SeasonNumber", SeasonNumber(seasonKey)));
    std::string name;
    std::string desc;
    Zarn::LocalizeUtils::GetChampionsRewardNameAndDesc(rewardType, SeasonNumber(seasonKey), name, desc);
    _privateRewardNameProperty.SetValue(name);
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetChampionsRewardIcon(rewardType, false));
    // A cell just filled cannot be chosen until OnTapChangeWall opens the choice.
    _privateCanSelectProperty.SetValue(false);
    _privateEmptyProperty.SetValue(false);
    // These three types are drawn at 0.55 instead of 0.6. The same factor goes to all three axes,
    // so the icon keeps its proportions.
    const bool smallGold = rewardType == "JB-1" || rewardType == "JB-2" || rewardType == "JB-3";
    const float scale = smallGold ? kSmallGoldScale : kIconScale;
    _privateIconScaleProperty.SetValue(engine::Vector3{scale, scale, scale});
}

// Clears the key and type as well as the texts, so that a cell which held a reward before keeps no
// season of it. OnTapIcon and OnTapChangeWall tell a filler by the empty flag set here.
void PersonChampionsHonourItem::SetFiller() {
    SeasonKey.clear();
    ConstType.clear();
    _privateEmptyProperty.SetValue(true);
    _privateSelectedProperty.SetValue(false);
    _privateCanSelectProperty.SetValue(false);
    _privateSeasonTitleProperty.SetValue({});
    _privateSeasonNameProperty.SetValue({});
    _privateRewardNameProperty.SetValue({});
}

void PersonChampionsHonourItem::OnTapIcon() {
    if (Empty())
        return;
    std::string name;
    std::string desc;
    std::string season = SeasonTitle();
    // The title holds the season key, so "S12" becomes "12" and is looked up as season 12; a rest
    // that is no number counts as season 0.
    season.erase(std::remove(season.begin(), season.end(), 'S'), season.end());
    Zarn::LocalizeUtils::GetChampionsRewardNameAndDesc(
        ConstType, engine::NumberParse::TryParseInt32(season).value_or(0), name, desc);
    const auto param = PageParam::Hash("title", name, "msg", desc, "posOffset", kBubbleOffset);
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Bottom, param.get());
}

std::vector<std::string> Person_ChampionsLeague::SortedSeasonKeys(const engine::ValueDict& rewards) {
    std::vector<std::string> keys;
    for (const auto& entry : rewards)
        keys.push_back(entry.key);
    // By the whole season number: S12 comes after S2, so that the latest seasons are last.
    std::sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
        // The key itself breaks ties, so "S3" and "s3" still have a fixed order. A key without a
        // number counts as -1 and comes before the numbered ones.
        return std::pair(SeasonNumber(a), a) < std::pair(SeasonNumber(b), b);
    });
    return keys;
}

int Person_ChampionsLeague::FillerCount(int rewards) {
    // Completes the last row: 10 rewards leave one over and get 2 fillers, 12 cells in all. When
    // the rows are already full, 9 rewards or more get none, and fewer get one whole row.
    int fillers = rewards % kRowCells != 0 ? kRowCells - rewards % kRowCells : (rewards > 8 ? 0 : kRowCells);
    // Raises a short grid to nine cells: 4 rewards would get 2 fillers by the row rule, which
    // makes only 6 cells, so the count becomes 5. No rewards at all give 9 fillers.
    if (rewards + fillers < kLeastCells)
        fillers = kLeastCells - rewards;
    return fillers;
}

void Person_ChampionsLeague::OnCreate() {}

// Drops a choice that was not confirmed. It must run before Refresh on bringing in, because
// Refresh only adds to the chosen seasons and never removes one.
void Person_ChampionsLeague::Reset() {
    _privateChampionsHonourList.Select(nullptr);
    _privateInSelectedStateProperty.SetValue(false);
    curSelectedSeasonTitles.clear();
}

void Person_ChampionsLeague::OnBringIn() {
    Reset();
    // The flag pairs each Add with one Remove. A handler added twice would run twice for a tap,
    // choosing the cell and dropping it again.
    if (!_listening) {
        _privateChampionsHonourList.OnItemSelect.Add({this, &Person_ChampionsLeague::OnItemSelected});
        _listening = true;
    }
    Refresh();
}

void Person_ChampionsLeague::OnDismiss(bool destroyed) {
    Reset();
    if (_listening) {
        _privateChampionsHonourList.OnItemSelect.Remove({this, &Person_ChampionsLeague::OnItemSelected});
        _listening = false;
    }
    AbstractPage::OnDismiss(destroyed);
}

void Person_ChampionsLeague::Refresh() {
    const auto root = DictOf(Zarn::UserProfile::Inst().ChampionsLeaguehRwd());
    const engine::Value* rwdValue = root ? root->Find("rwd") : nullptr;
    const auto rewards = rwdValue ? rwdValue->AsDict() : nullptr;
    _privateHasRewardsProperty.SetValue(rewards && rewards->Count() > 0);
    if (!rewards)
        return;
    const std::vector<std::string> keys = SortedSeasonKeys(*rewards);
    const int count = static_cast<int>(keys.size());
    for (int i = 0; i < count; ++i)
        Zarn::UIBindingHelper::GetItem(i, _privateChampionsHonourList)
            ->SetReward(keys[i], rewards->At(keys[i]).ToString());
    // The wall the player chose, or without a choice the latest three seasons.
    std::vector<std::string> chosen;
    // A "wall" that is present but empty is a choice to show nothing, and differs from no "wall"
    // at all, which brings the default below.
    if (const engine::Value* wall = root->Find("wall")) {
        if (const auto list = wall->AsList())
            for (const engine::Value& key : *list)
                chosen.push_back(key.ToString());
    } else {
        // The minimum keeps the start inside the vector when there are fewer than three rewards.
        // With S1, S2, S3 and S12 it takes S2, S3 and S12.
        chosen.assign(keys.end() - std::min<std::ptrdiff_t>(count, kMaxWall), keys.end());
    }
    // Goes over the rewards and not over the wall, so a wall key without a reward does not use up
    // one of the three places. The search before push_back keeps a repeated Refresh from adding a
    // season twice.
    for (int i = 0; i < count; ++i) {
        const auto item = _privateChampionsHonourList.GetItem(i);
        const bool selected = std::find(chosen.begin(), chosen.end(), keys[i]) != chosen.end();
        item->SetSelected(selected);
        if (selected && std::find(curSelectedSeasonTitles.begin(), curSelectedSeasonTitles.end(), keys[i]) ==
                            curSelectedSeasonTitles.end())
            curSelectedSeasonTitles.push_back(keys[i]);
    }
    // ShowFillers computes the grid from this count, so it is set before the call.
    _rewardCount = count;
    ShowFillers(!InSelectedState());
}

void Person_ChampionsLeague::ShowFillers(bool show) {
    // The empty cells only complete the rows; while the player chooses, the grid holds his rewards alone.
    const int cells = _rewardCount + (show ? FillerCount(_rewardCount) : 0);
    // Fillers take the positions right after the rewards: with 4 rewards and 5 fillers they are
    // cells 4 to 8.
    for (int i = _rewardCount; i < cells; ++i)
        Zarn::UIBindingHelper::GetItem(i, _privateChampionsHonourList)->SetFiller();
    // When the fillers are hidden, the count passed here is that of the rewards alone, which is
    // how the empty cells leave the grid.
    PageHepler::RemoveMoreoutItem(cells, &_privateChampionsHonourList);
}

void Person_ChampionsLeague::OnItemSelected(std::shared_ptr<Zarn::ItemContext> item) {
    const auto cell = std::dynamic_pointer_cast<PersonChampionsHonourItem>(item);
    if (!cell)
        return;
    auto& chosen = curSelectedSeasonTitles;
    const auto at = std::find(chosen.begin(), chosen.end(), cell->SeasonKey);
    // A full wall refuses only a season that is not on it yet. One already chosen must get
    // through, or the player could not take it off to make room.
    if (chosen.size() >= kMaxWall && at == chosen.end()) {
        WhiteTip("MaxMedalShowTip");
        return;
    }
    // The choice is kept in the cells' selected flags and the chosen seasons, which can hold
    // several at once, so the list's own single selection is cleared again.
    _privateChampionsHonourList.Select(nullptr);
    if (cell->Selected()) {
        if (at != chosen.end())
            chosen.erase(at);
        cell->SetSelected(false);
    } else if (at == chosen.end()) {
        chosen.push_back(cell->SeasonKey);
        cell->SetSelected(true);
    }
}

void Person_ChampionsLeague::OnTapChangeWall() {
    // One button both opens and confirms the choice; the state before the tap tells which of the
    // two this is.
    const bool confirming = InSelectedState();
    for (const auto& cell : _privateChampionsHonourList.Items())
        cell->SetCanSelect(!cell->Empty() && !confirming);
    if (confirming) {
        if (curSelectedSeasonTitles.size() > kMaxWall)
            return;
        // The callback carries its own copy of whether anything was chosen and uses nothing of the
        // page, so it does not depend on the page when the reply comes.
        const bool showing = !curSelectedSeasonTitles.empty();
        Zarn::ChampionsLeagueProfile::SetHonourWall(curSelectedSeasonTitles,
                                                    [showing](const Zarn::JsonRPCResult& reply) {
                                                        if (reply.Success())
                                                            WhiteTip(showing ? "Displayed" : "CancelDisplay");
                                                    });
    }
    // The page leaves the choice at once, without waiting for the reply.
    _privateInSelectedStateProperty.SetValue(!confirming);
    // The old state is the opposite of the new one, which is just what is needed: confirming
    // brings the fillers back, opening the choice takes them away.
    ShowFillers(confirming);
}

void ChampionsHonourItem::Set(std::string title, std::string time, std::string rank) {
    _privateSeasonTitleProperty.SetValue(std::move(title));
    _privateSeasonTimeProperty.SetValue(std::move(time));
    _privateSeasonRankProperty.SetValue(std::move(rank));
}

std::string PopPage_ChampionsHonour::RankName(std::int32_t index) {
    // An index outside the table, such as -1 or 8, gives the same empty name as index 0.
    return index >= 0 && index < static_cast<std::int32_t>(kRankNames.size()) ? kRankNames[index] : "";
}

void PopPage_ChampionsHonour::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("ChampionCupEventHonor"));
}

void PopPage_ChampionsHonour::OnTapToQualifying() {
    Hide(true);
    ChampionsLeaguePage::ShowQualifying();
}

void PopPage_ChampionsHonour::OnBringIn() {
    using Zarn::LanguageManager;
    const std::string& text = Zarn::UserProfile::Inst().ChampionsLeaguehHonour();
    if (text.empty()) {
        _privateNoItemProperty.SetValue(true);
        PageHepler::RemoveMoreoutItem(0, &_privateRankList);
        return;
    }
    const auto seasons = DictOf(text);
    if (!seasons)
        return;
    std::vector<std::string> keys;
    for (const auto& entry : *seasons)
        keys.push_back(entry.key);
    std::sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
        // The same pair as in SortedSeasonKeys, compared the other way round: S12, S3, S2.
        return std::pair(SeasonNumber(a), a) > std::pair(SeasonNumber(b), b);
    });
    const double zone = Zarn::TimeUtil::GetServerLogicZoneOffset();
    // Counts filled rows, not seasons: a season with both stages takes two, one without a readable
    // stage takes none, so the list has no gaps.
    int row = 0;
    for (const std::string& key : keys) {
        const auto stages = seasons->At(key).AsDict();
        if (!stages)
            continue;
        const std::string season = key.substr(1);
        // The finals come first, so they stand above the group stage of the same season.
        for (const auto& [stage, title] : {std::pair{"fsc", "FinalMatchNumber"}, std::pair{"gc", "GroupMatchNumber"}}) {
            const engine::Value* placing = stages->Find(stage);
            const auto record = placing ? placing->AsDict() : nullptr;
            if (!record)
                continue;
            const engine::Value* gt = record->Find("gt");
            const engine::Value* rk = record->Find("rk");
            // A missing or unreadable "rk" becomes 0 and so an empty name; the row is still shown,
            // with its rank left blank.
            const std::string rankKey = RankName(rk ? rk->TryToInt32().value_or(0) : 0);
            Zarn::UIBindingHelper::GetItem(row++, _privateRankList)
                ->Set(LanguageManager::GetValue(title, season),
                      Zarn::DateText::Day(
                          Zarn::TimeUtil::GetDateTimeAtZone(gt ? gt->TryToDouble().value_or(0.0) : 0.0, zone)),
                      rankKey.empty() ? std::string() : LanguageManager::GetValue(rankKey));
        }
    }
    PageHepler::RemoveMoreoutItem(row, &_privateRankList);
    // Seasons may be present and still give no row, so the flag goes by the rows filled and not by
    // the keys.
    _privateNoItemProperty.SetValue(row == 0);
}

void PopPage_DefendingChampion::OnBringIn() {
    Zarn::ProfileMgr::PageRecordProfile()->SyncWorldDominatorRecord();
    _privateTeamNameProperty.SetValue(Param.TryPopGet<std::string>("teamName", ""));
    _privateTeamAvatarProperty.SetValue(Param.TryPopGet<std::string>("teamAvatar", ""));
}

} // namespace ZarnGUI
