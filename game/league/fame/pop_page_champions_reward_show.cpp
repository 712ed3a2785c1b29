/*
 * Fills a pop-up with the rewards of one season rank, either as a notice that they wait to be
 * collected or as a display of the player's place. OnBringIn reads rank and mode from the page
 * parameters, chooses the title and tip, finds the reward band of the rank and writes one list row
 * per reward. It also keeps the season id, which OnFinishBringIn needs to mark that season's
 * notice as shown. The handlers that lead elsewhere hide this page first.
 */
#include "game/league/fame/pop_page_champions_reward_show.h"

#include "game/core/text/number_text.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_rank_rwd_cfg_data.h"
#include "game/league/fame/pop_page_champions_rank_rwd.h"
#include "game/league/pages/main/champions_league_page.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

#include <array>
#include <utility>

namespace ZarnGUI {

namespace {

// Ranks with a text key of their own. The match is exact, not by range: 8 is found, 5 is not.
constexpr std::array<std::int32_t, 7> kNamedPlaces{1, 2, 3, 4, 8, 16, 32};

bool IsNamedPlace(std::int32_t rank) {
    for (const std::int32_t place : kNamedPlaces)
        if (place == rank)
            return true;
    return false;
}

} // namespace

// The result is a text key, not display text. Rank 8 gives PlaceKey(8) followed by "RewardTitle",
// while 5, 50 or 0 share the general key.
std::string PopPage_ChampionsRewardShow::TitleKey(std::int32_t seasonRank) {
    if (!IsNamedPlace(seasonRank))
        return "Top100Rewards";
    return PopPage_ChampionsRankRwd::PlaceKey(seasonRank) + "RewardTitle";
}

// An empty result tells OnBringIn that no place can be named, and it then picks the tip by whether
// the rank is below 1.
std::string PopPage_ChampionsRewardShow::HintPlaceKey(std::int32_t seasonRank) {
    return IsNamedPlace(seasonRank) ? PopPage_ChampionsRankRwd::PlaceKey(seasonRank) : std::string();
}

void PopPage_ChampionsRewardShow::OnCreate() {}

void PopPage_ChampionsRewardShow::OnBringIn() {
    // A missing parameter reads as 0, and every rank below 1 is treated here as having no place.
    const std::int32_t rank = Param.TryGet<std::int32_t>("seasonRank", 0);
    _privateSeasonRankProperty.SetValue(rank);
    // Must be set before the lines below, since IsReceive() reads this property back to choose the
    // title, the tip and the no-place flag.
    _privateIsReceiveProperty.SetValue(Param.TryGet<bool>("isReceive", false));
    const auto season = Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckActiveSeason();
    // The way to the qualifying is offered only while the qualifying runs.
    const bool qualifying = season != nullptr && season->IsInFinalization();
    _privateNoPlaceProperty.SetValue(!IsReceive() && rank < 1 && qualifying);
    const std::int32_t titleSeason = season != nullptr ? season->SeasonId : 1;
    // A pilot with no place yet is shown what the cup's places bring, not honours of his own.
    _privateTitleProperty.SetValue(IsReceive() ? Zarn::LanguageManager::GetValue(TitleKey(rank), titleSeason)
                                   : rank < 1  ? Zarn::LanguageManager::GetValue("RewardPreview")
                                               : Zarn::LanguageManager::GetValue("HonorDisplayTitle"));
    // The place is a key as well, so it is translated first and the translated name is then put
    // into the tip.
    const std::string place = HintPlaceKey(rank);
    if (!place.empty())
        _privateRewardTipsProperty.SetValue(
            Zarn::LanguageManager::GetValue("ReceiveChampionCupRewardTip", Zarn::LanguageManager::GetValue(place)));
    else
        // Without a place the rewards shown are the last band's: say whose they are.
        _privateRewardTipsProperty.SetValue(
            rank < 1 ? Zarn::LanguageManager::GetValue("CupNoPlaceYet") +
                           (qualifying || IsReceive() ? std::string()
                                                      : "\n" + Zarn::LanguageManager::GetValue("CupQualifyingNotOpen"))
                     : std::string());
    const Zarn::ChampionsLeagueRankRwdCfgItem* band =
        Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueRankRwdCfgData>()->GetRwdBySesonRank(rank);
    // Without an active season there is no id to name the rewards by, so the page closes before it
    // touches the list.
    if (season == nullptr) {
        Hide(true);
        return;
    }
    // Stored before the loop because the reward names are looked up by season.
    SeasonId = season->SeasonId;
    // A place beyond every band brings nothing: the show lists nothing rather than another band.
    const std::size_t count = band != nullptr ? band->Rewards.size() : 0;
    for (std::size_t n = 0; n < count; ++n) {
        const Zarn::ResCost& reward = band->Rewards[n];
        const auto item = Zarn::UIBindingHelper::GetItem(static_cast<int>(n), _privateRewardList);
        item->_privateIconProperty.SetValue(Zarn::UIDataUtils::GetChampionsRewardIcon(reward.CostType, false));
        item->_privateRewardDesProperty.SetValue(
            Zarn::LocalizeUtils::GetChampionsRewardName(reward.CostType, SeasonId));
        // Reset for every reward, so that a row filled earlier with an avatar does not keep the
        // flag.
        item->_privateIsAvatarProperty.SetValue(false);
        float scale = -1.0f;
        const std::string& code = reward.CostType;
        // The amount is appended to the name written just above, so that write has to come first.
        // The other codes show the name alone.
        if (code == "diamond") {
            item->_privateRewardDesProperty.SetValue(item->RewardDes() + " ×" +
                                                     Zarn::NumberText::Count(reward.CostValue));
            scale = 0.5f;
        } else if (code == "AV-202" || code == "AV-203" || code == "AV-204") {
            item->_privateIsAvatarProperty.SetValue(true);
            scale = 0.88f;
        } else if (code == "JB-1" || code == "JB-2" || code == "JB-3") {
            scale = 0.8f;
        } else if (code == "JB-4" || code == "JB-5" || code == "JB-6") {
            scale = 1.0f;
        }
        if (scale > 0.0f)
            item->_privateIconScaleProperty.SetValue(engine::Vector3(scale, scale, scale));
    }
    // Drops rows left from a longer list, from the end so the remaining indexes stay valid. With 5
    // rows and 3 rewards, rows 4 and 3 go; a count of 0 empties the list.
    while (_privateRewardList.Count() > static_cast<int>(count))
        _privateRewardList.Remove(_privateRewardList.Count() - 1);
}

void PopPage_ChampionsRewardShow::OnFinishBringIn() {
    // SeasonId starts at 0 and is set only once an active season was found, so 0 means there is no
    // season to mark.
    if (SeasonId != 0)
        Zarn::ProfileMgr::LocalUserProfile()->SetChampionsRwdCanReceivePopPageShow(SeasonId);
    AbstractPage::OnFinishBringIn();
}

void PopPage_ChampionsRewardShow::OnTapGoToReceive() {
    Hide(true);
    PageMgr::ShowPopPage("PopPage_ChampionsRankRwd", nullptr);
}

void PopPage_ChampionsRewardShow::OnTapToQualifying() {
    Hide(true);
    // The history page may be open too, and is closed so that it does not stay up when the
    // qualifying is shown.
    if (PageMgr::IsPageActive("PopPage_ChampionsHistory"))
        PageMgr::Hide("PopPage_ChampionsHistory");
    ChampionsLeaguePage::ShowQualifying();
}

void PopPage_ChampionsRewardShow::OnTapClose() {
    Hide(true);
}

} // namespace ZarnGUI
