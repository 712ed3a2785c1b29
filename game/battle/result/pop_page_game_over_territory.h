#pragma once

#include "game/battle/result/pop_page_game_over_horizontal.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace Zarn {
struct TerritoryCfgItem;
}

namespace ZarnGUI {

/// The result page of a territory battle: the rewards in a row, and over them the region's
/// outcome ("Captured ... ", "Defended ...") with the territory score the side gains or loses.
class PopPage_GameOverTerritory : public PopPage_GameOverHorizontal {
public:
    void OnRefresh() override;

    std::string TerritoryName() const { return _privateTerritoryNameProperty.Value; }
    std::int32_t TerritoryScore() const { return _privateTerritoryScoreProperty.Value; }
    /// The territory score of one battle for a region: the attacker's for a capture or a failed
    /// attack, anyone else's for a held or a lost region. A draw is no win.
    static std::int32_t GetGainScore(const Zarn::TerritoryCfgItem& row, bool attacker, bool win);
    /// The score as the page shows it, with its sign.
    std::string TerritoryScoreText() const;
    // The bound properties, reached by the templates of this page and of the quick result.
    Zarn::Property<std::string>& TerritoryNameProperty() { return _privateTerritoryNameProperty; }
    Zarn::IntProperty& TerritoryScoreProperty() { return _privateTerritoryScoreProperty; }
    Zarn::Property<std::string>& TerritoryScoreTextProperty() { return _privateTerritoryScoreTextProperty; }

protected:
    /// Fills the outcome line and the score for a region and the side the player took.
    void ShowRegionResult(std::int32_t regionId);

private:
    Zarn::Property<std::string> _privateTerritoryNameProperty;
    Zarn::IntProperty _privateTerritoryScoreProperty;
    Zarn::Property<std::string> _privateTerritoryScoreTextProperty;
};

} // namespace ZarnGUI
