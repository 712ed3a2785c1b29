/*
 * Frames three stake sub-pages under one set of tab buttons and a gold display. OnBringIn settles
 * the season first and then opens tab 0, because ShowTab hands the stored season to whichever
 * sub-page it opens. Later taps come through OnTapBtn to the same ShowTab, so each tab gets that
 * same season.
 */
#include "game/league/stake/pop_page_champions_stake.h"

#include "engine/reflect/convert.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/settings/choice_buttons.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

void PopPage_ChampionsStake::OnCreate() {
    _privateBackVisibleProperty.SetValue(false);
    _privateBtnText1Property.SetValue(Zarn::LanguageManager::GetValue("VictoryGuess"));
    _privateBtnText2Property.SetValue(Zarn::LanguageManager::GetValue("ChampionGuess"));
    _privateBtnText3Property.SetValue(Zarn::LanguageManager::GetValue("GuessRecord"));
    ChoiceButtons::Bind(GetGameObject());
    FollowProfiles(FollowedProfiles::User);
    PageHepler::Init(_privateEconomyList, {"gold"});
}

void PopPage_ChampionsStake::OnProfileUpdated() {
    PageHepler::RefreshVal(_privateEconomyList);
}

void PopPage_ChampionsStake::OnBringIn() {
    cfgItem = Param.TryGet<std::shared_ptr<Zarn::ChampionsLeagueCfgItem>>("cfgItem");
    // A caller may open the page without a season; the active one is then looked up, and it may
    // still be null.
    if (cfgItem == nullptr)
        cfgItem = Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckActiveSeason();
    PageHepler::RefreshVal(_privateEconomyList);
    ShowTab(0);
}

void PopPage_ChampionsStake::OnTapBtn(engine::ValueList args) {
    // An argument that is not a number falls back to tab 0; a tap without arguments does nothing.
    if (args.Count() > 0)
        ShowTab(args[0].TryToInt32().value_or(0));
}

void PopPage_ChampionsStake::ShowTab(int index) {
    // With three sub-pages, 0 to 2 pass; any other index leaves the current tab and its highlight
    // as they are.
    if (index < 0 || index >= static_cast<int>(subPages.size()))
        return;
    _privateActiveIndexProperty.SetValue(index);
    PageParam param;
    param.Set("cfgItem", engine::ToValue(cfgItem));
    ShowTabPage(subPages[static_cast<std::size_t>(index)], &param);
}

void PopPage_ChampionsStake::OnTapClose() {
    Hide(true);
}

} // namespace ZarnGUI
