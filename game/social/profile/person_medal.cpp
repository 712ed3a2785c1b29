/*
 * Shows a general medal count and a best-season count, with the league the latter falls in.
 * `OnBringIn` takes them from the record under "profile" if there is one, else from the player's
 * own profiles. Both ways end in `ShowBest`, so the count, icon and league name come from one
 * number.
 */
#include "game/social/profile/person_medal.h"

#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

void Person_Medal::OnBringIn() {
    playerPro = Param.TryGet<std::shared_ptr<Zarn::PlayerProfile>>("profile");
    if (playerPro)
        ShowUserMedal();
    else
        ShowPlayerMedal();
}

void Person_Medal::OnDismiss(bool destroyed) {
    // Without this, the next showing could find the former pilot's record and take it for its own.
    Param.Clear();
    AbstractPage::OnDismiss(destroyed);
}

// Reads `playerPro` without a test, so it may be called only while a record is held.
void Person_Medal::ShowUserMedal() {
    _privateGeneralMedalProperty.SetValue(playerPro->GeneralMedal);
    ShowBest(playerPro->BestSeasonMedal);
}

void Person_Medal::ShowPlayerMedal() {
    const auto local = Zarn::ProfileMgr::LocalUserProfile();
    // Written only when set, so reopening the tab does not store the same value again.
    if (local->GeneralMedalOpen())
        local->SetGeneralMedalOpen(false);
    const auto medals = Zarn::ProfileMgr::Get<Zarn::MedalProfile>();
    _privateGeneralMedalProperty.SetValue(medals->GetGeneralMedal());
    ShowBest(medals->GetMaxMedalInHistory());
}

void Person_Medal::ShowBest(std::int32_t best) {
    _privateBestMedalProperty.SetValue(best);
    // The icon and the name are looked up by rank, not by the medal count itself.
    const std::int32_t rank = Zarn::CfgDataCollection::GetTextCfg<Zarn::RankEtcCfgData>()->GetRank(best);
    _privateBestLeagueIconProperty.SetValue(Zarn::UIDataUtils::GetRankSprite(rank));
    _privateBestLeagueNameProperty.SetValue(Zarn::LocalizeUtils::GetMilitaryRank(rank));
}

void Person_Medal::OnTapInfo() {
    const auto param = PageParam::Hash("title", Zarn::LanguageManager::GetValue("GeneralMedal"), "content",
                                       Zarn::LanguageManager::GetValue("SeasonInfo"));
    PageMgr::ShowPopPage("PopPage_LongInfo", param.get());
}

} // namespace ZarnGUI
