/*
 * Shows the season-end result page and the list of ranks it can open, both filled from the
 * player's medal record and the rank table. The result page turns last season's best medal count
 * into a rank, and its receive handler starts the chest workflow if a chest is waiting. The list
 * is built two ranks to a row: the page passes the top rank and the player's own rank to its
 * model, which makes the rows, and each row fills itself. Both pages derive the player's rank from
 * the same best medal count, so the marked row agrees with the rank named at season end.
 */
#include "game/season/manual/season_chest_pages.h"

#include "game/chests/chest_workflows.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {
namespace {

constexpr float kRowRed = 182.0f / 255.0f;
constexpr float kRowGreen = 192.0f / 255.0f;
constexpr float kRowBlue = 217.0f / 255.0f;
constexpr float kEvenRowAlpha = 1.0f;
// Odd rows keep the same colour at about 0.43 alpha, which makes the list striped.
constexpr float kOddRowAlpha = 110.0f / 255.0f;

std::shared_ptr<Zarn::RankEtcCfgData> Ranks() {
    return Zarn::CfgDataCollection::GetTextCfg<Zarn::RankEtcCfgData>();
}

} // namespace

// ---- PopPage_SeasonChest

void PopPage_SeasonChest::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("SeasonEnd"));
    // With the close button hidden, OnTapReceive is the handler here that dismisses the page.
    _privateCloseVisibleProperty.SetValue(false);
}

void PopPage_SeasonChest::OnBringIn() {
    const auto medals = Zarn::ProfileMgr::Get<Zarn::MedalProfile>();
    const std::int32_t best = medals->GetLastSeasonBestMedal();
    const std::int32_t rank = Ranks()->GetRank(best);
    // One name for the rank on this page: its number stands beside it in the list of ranks.
    _privateLeagueLevelNameProperty.SetValue(Zarn::LanguageManager::GetValue("SeasonChestRankCaption"));
    // Rank 0 means unranked and has its own text key; the icon below has no such case and asks for
    // "League_0".
    _privateLeagueNameProperty.SetValue(rank == 0 ? Zarn::LanguageManager::GetValue("Unranked")
                                                  : Zarn::LanguageManager::GetValue("Rank_" + std::to_string(rank)));
    _privateLeagueIconProperty.SetValue("League_" + std::to_string(rank));
    _privateBestMedalProperty.SetValue(best);
    _privateResetMedalProperty.SetValue(medals->GetCurrentSeasonMedal());
}

void PopPage_SeasonChest::OnTapReceive() {
    // Without a waiting chest the tap just closes the page. The request callback captures nothing,
    // so it does not depend on the page after Hide.
    if (Zarn::ProfileMgr::Get<Zarn::MedalProfile>()->HasChestRewardInLastSeason()) {
        Zarn::ChestWorkflows::Workflow_OpenChestReward(
            _chestId,
            [] {
                Zarn::AsyncRPCExtensions::OnRequestCompleted(
                    Zarn::Client::BlockedRequest("TeamLogic:ReceiveTeamSeasonChest"),
                    [](const Zarn::JsonRPCResult&) {});
            },
            {});
    }
    Hide(true);
}

void PopPage_SeasonChest::OnTapRanks() {
    PageMgr::ShowTipPage("PopPage_LeagueBpIntroPage");
}

namespace {

std::string RankName(std::int32_t rank) {
    return Zarn::LanguageManager::GetValue("Rank_" + std::to_string(rank));
}

// "League rank 5 · 520 to 699 medals": the rank's number and the medals it spans; the top rank
// has no ceiling, so it tells where it starts.
std::string RankLine(std::int32_t rank, std::int32_t maxRank) {
    const std::int32_t from = Ranks()->GetMinVSPoint(rank);
    const std::int32_t next = rank < maxRank ? Ranks()->GetMinVSPoint(rank + 1) : 0;
    // The top rank gets next = 0 and lands here, as does a rank whose successor starts no higher,
    // so a reversed range is never printed.
    if (next <= from)
        return Zarn::LanguageManager::GetValue("RankIntroLine", rank, from);
    return Zarn::LanguageManager::GetValue("RankRangeLine", rank, from, next - 1);
}

} // namespace

// ---- PopPage_LeagueBpIntroPage

void BpIntroItem::Set(std::int32_t index, std::int32_t maxRank, std::int32_t mine) {
    // Ranks count from 1: index 0 holds ranks 1 and 2, index 3 holds 7 and 8.
    const std::int32_t first = 2 * index + 1;
    const std::int32_t second = 2 * index + 2;
    _privateNameProperty.SetValue(
        Zarn::LanguageManager::GetValue("Rank_" + std::to_string(first) + "/" + std::to_string(second)));
    _privateBKGColorProperty.SetValue(
        engine::Color{kRowRed, kRowGreen, kRowBlue, index % 2 == 0 ? kEvenRowAlpha : kOddRowAlpha});
    _privateIcon1Property.SetValue("League_" + std::to_string(first));
    // With an odd top rank the last row is half empty: for maxRank 7, index 3 shows rank 7 and
    // leaves the second half blank.
    const bool active = second <= maxRank;
    _privateActiveProperty.SetValue(active);
    _privateIcon2Property.SetValue(active ? "League_" + std::to_string(second) : std::string());
    _privateName1Property.SetValue(RankName(first));
    _privateLine1Property.SetValue(RankLine(first, maxRank));
    // A player with rank 0 matches neither half, so no row is marked.
    _privateMine1Property.SetValue(mine == first);
    _privateName2Property.SetValue(active ? RankName(second) : std::string());
    // The check also keeps RankLine from looking up a rank above the top one.
    _privateLine2Property.SetValue(active ? RankLine(second, maxRank) : std::string());
    _privateMine2Property.SetValue(active && mine == second);
}

PopPage_LeagueBpIntroPageModel::PopPage_LeagueBpIntroPageModel(AbstractPage* page) : AbstractModel(page) {}

void PopPage_LeagueBpIntroPageModel::Build(std::int32_t maxRank, std::int32_t mine) {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("LeagueBpIntroTitle"));
    _privateSubTitleProperty.SetValue(Zarn::LanguageManager::GetValue("RankTitle"));
    // Clearing first lets Build run again without doubling the rows.
    _privateBpIntroItemList.Clear();
    // Rounds up so an odd last rank still gets a row: 7 and 8 both give 4, and 0 gives none.
    const std::int32_t rows = (maxRank + 1) / 2;
    for (std::int32_t index = 0; index < rows; ++index) {
        auto item = std::make_shared<BpIntroItem>();
        item->Set(index, maxRank, mine);
        _privateBpIntroItemList.Add(item);
    }
}

void PopPage_LeagueBpIntroPage::OnCreate() {
    // The season-end page opens it: the rank marked is the one that page names.
    const std::int32_t best = Zarn::ProfileMgr::Get<Zarn::MedalProfile>()->GetLastSeasonBestMedal();
    if (StandardModel)
        StandardModel->Build(Ranks()->MaxRank(), Ranks()->GetRank(best));
}

} // namespace ZarnGUI
