#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Shown in the hangar when a scheduled champions cup battle was settled without being flown (a
/// side did not come). Its button leads back towards the series' room: the stage page that is up
/// re-enters it, or else the cup's page opens on the stage's tab.
class PopPage_ChampionsBattleQuickOver : public AbstractPage {
public:
    static constexpr const char* kPageName = "PopPage_ChampionsBattleQuickOver";

    std::string SubTitle() const { return _privateSubTitleProperty.Value; }
    std::int32_t GameMode() const { return gameMode; }
    std::int32_t ChampionsLeagueBattleId() const { return championsLeagueBattleId; }

    void OnTapReturn();
    /// The cup page's tab of a game mode: 1 qualifying, 2 the groups, 3 the finals.
    static std::int32_t TabOf(std::int32_t gameMode);

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateSubTitleProperty;
    std::int32_t gameMode = 0;
    std::int32_t championsLeagueBattleId = 0;
};

} // namespace ZarnGUI
