#pragma once

#include "engine/base/value_list.h"
#include "game/hangar/main/economy_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <memory>
#include <string>

namespace Zarn {
class ChampionsLeagueCfgItem;
}

namespace ZarnGUI {

/// The champions cup's stakes in three tabs: on the winners of series, on the champion, and the
/// record of the player's stakes, where won ones are collected. It opens on the series.
class PopPage_ChampionsStake : public AbstractPage {
public:
    static constexpr std::array<const char*, 3> subPages{"PopPage_ChampionsRoundStake", "PopPage_ChampionsRankOneStake",
                                                         "PopPage_ChampionsStakeRecord"};

    /// The tab buttons: the first argument is the tab.
    void OnTapBtn(engine::ValueList args);
    void ShowTab(int index);
    void OnTapClose() override;

    int ActiveIndex() const { return _privateActiveIndexProperty.Value; }
    /// The gold held, in sight while it is staked.
    Zarn::Collection<EconomyModel>& EconomyList() { return _privateEconomyList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;

private:
    Zarn::Property<std::string> _privateBtnText1Property;
    Zarn::Property<std::string> _privateBtnText2Property;
    Zarn::Property<std::string> _privateBtnText3Property;
    Zarn::IntProperty _privateActiveIndexProperty;
    Zarn::BoolProperty _privateBackVisibleProperty;
    Zarn::Collection<EconomyModel> _privateEconomyList;
    std::shared_ptr<Zarn::ChampionsLeagueCfgItem> cfgItem;
};

} // namespace ZarnGUI
