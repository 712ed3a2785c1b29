/*
 * Fills the territory help pop-ups and the outbid notice. The map help loads its texts whenever it
 * is brought in, while the war rules page loads its texts and score table once, on creation. The
 * outbid notice keeps no list of its own: it shows the front of the queue in TerritoryProfile, and
 * closing it pops that entry and either shows the next or hides the page.
 */
#include "game/world/territory/pages/territory_help_pages.h"

#include "engine/base/log.h"
#include "game/data/config/game_config.h"
#include "game/data/config/platform_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/season_profile.h"

namespace ZarnGUI {
namespace {

// Picks between the _CN and _EN rule texts. Only the war description and the declaration rules
// have such a pair; the other keys are shared.
bool IsChinaBuild() {
    return Zarn::GameConfig::Region() == Zarn::ServerRegion::China;
}

} // namespace

void PopPage_TerritoryMapIntro::OnBringIn() {
    // Read on every opening, so a page that stays alive across a season change shows the current
    // state.
    _privateIsNewSeasonProperty.SetValue(Zarn::ProfileMgr::Get<Zarn::SeasonProfile>()->IsTerritoryNewSeason());
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("EmpireWarMapTitle"));
    RuleTipsFactory::InitRules(_privateEmpireWarDes, IsChinaBuild() ? "EmpireWarDes_CN" : "EmpireWarDes_EN");
    RuleTipsFactory::InitRules(_privateDeclareWarBidDes, "DeclareWarBidDes");
    RuleTipsFactory::InitRules(_privateOccupationDes, "OccupationDes");
    RuleTipsFactory::InitRules(_privateAbandonDes, "AbandonTerritoryDes");
    RuleTipsFactory::InitRules(_privateTerritoryRewardDes, "TerritoryResetDes");
    RuleTipsFactory::InitRules(_privateDeclareWarDes, IsChinaBuild() ? "DeclareWarDes_CN" : "DeclareWarDes_EN");
    RuleTipsFactory::InitRules(_privateWarZoneDes, "WarZoneDes");
}

// Six integers in a row share one type, so a swapped pair still compiles. The order must match the
// call in FillScores.
void TerritoryScoreRow::Set(std::string level, std::int32_t occupy, std::int32_t output, std::int32_t offensiveSuccess,
                            std::int32_t offensiveFailure, std::int32_t defenceSuccess, std::int32_t defenceFailure) {
    _privateLevelProperty.SetValue(std::move(level));
    _privateOccupyProperty.SetValue(occupy);
    _privateOutputProperty.SetValue(output);
    _privateOffensiveSuccessProperty.SetValue(offensiveSuccess);
    _privateOffensiveFailureProperty.SetValue(offensiveFailure);
    _privateDefenceSuccessProperty.SetValue(defenceSuccess);
    _privateDefenceFailureProperty.SetValue(defenceFailure);
}

void PopPage_TerritoryWarRule::OnCreate() {
    _privateHideBottomProperty.SetValue(true);
    FillScores();
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("EmpireWarTitle"));
    RuleTipsFactory::InitRules(_privateJoinWarDes, "JoinWarDes");
    RuleTipsFactory::InitRules(_privateTerritoryPointDes, "TerritoryPointDes");
}

void PopPage_TerritoryWarRule::FillScores() {
    // Rows are appended below, so a second call without this would double the table.
    _privateScoreList.Clear();
    const auto regions = Zarn::CfgDataCollection::GetTerritoryCfgData()->GetAllTerritoryCfg();
    for (std::int32_t level = 5; level >= 1; --level) {
        // The first region found speaks for its whole level, and null entries are passed over.
        // With regions of levels 3, 5 and 3, the level 5 row comes from the second and the level 3
        // row from the first, while levels 4, 2 and 1 are logged.
        const auto row = std::find_if(regions.begin(), regions.end(),
                                      [level](const auto& region) { return region && region->level == level; });
        if (row == regions.end()) {
            engine::Log::Error("the region table has no region of level " + std::to_string(level));
            continue;
        }
        const Zarn::TerritoryCfgItem& first = **row;
        auto item = std::make_shared<TerritoryScoreRow>();
        item->Set(Zarn::UIDataUtils::FormatRegionDeepClr(level, Zarn::LocalizeUtils::GetTerritoryRegionLev(level)),
                  first.score_Occupy, first.score_Output, first.score_OffensiveSuccess, first.score_OffensiveFailure,
                  first.score_DefenceSucces, first.score_DefenceFailure);
        _privateScoreList.Add(item);
    }
}

// Looks at the live queue, not at the message on show. The entry being displayed still counts,
// because it is removed only on closing.
bool PopPage_ReplaceDeclare::ReplaceIsNull() const {
    return Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>()->ReplaceQueue().empty();
}

void PopPage_ReplaceDeclare::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("DeclarationReplacedTitle"));
}

// Shows the front entry without removing it. With A and B queued, opening shows A, the first close
// pops A and shows B, and the second pops B, finds the queue empty and hides the page.
void PopPage_ReplaceDeclare::OnBringIn() {
    auto& queue = Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>()->ReplaceQueue();
    if (queue.empty()) {
        Hide(true);
        return;
    }
    // These names refer into the queue's front element, so they must not be used after a pop.
    const auto& [region, team] = queue.front();
    std::int32_t level = 1;
    // Fills `level` as well as the name, so it has to come before the colouring below.
    const std::string name = Zarn::LocalizeUtils::GetTerritoryLevAndName(region, level);
    _privateMessageProperty.SetValue(
        // The pop-up's plate is dark: the region takes its level's pale shade.
        Zarn::LanguageManager::GetValue("DeclarationReplacedTip", Zarn::UIDataUtils::FormatRegionDeepClr(level, name),
                                        Zarn::UIDataUtils::FormatNameColor(team)));
}

void PopPage_ReplaceDeclare::Next() {
    auto& queue = Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>()->ReplaceQueue();
    // pop_front on an empty queue is undefined behaviour, and a close can come when nothing is
    // left.
    if (!queue.empty())
        queue.pop_front();
    // Called directly to redraw in place; it also does the hiding once the queue has run out.
    OnBringIn();
}

} // namespace ZarnGUI
