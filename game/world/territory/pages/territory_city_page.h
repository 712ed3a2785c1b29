#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/binding/view_component_context.h"
#include "game/world/territory/pages/territory_info_page.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {
struct TerritoryCfgItem;
}

namespace ZarnGUI {

/// The table rows of the regions a squadron holds, the highest level first and then by id.
/// Regions without a row or a record are left out; team 0 holds nothing.
std::vector<std::shared_ptr<const Zarn::TerritoryCfgItem>> HeldRegionsByLevel(std::int32_t teamId);

/// Fills a list of output cells from a region's reward text; cells past its rewards go.
void FillOutputItems(const Zarn::TerritoryCfgItem& row, Zarn::Collection<OutputItem>& cells);

/// One city of the squadron's panel: its name, level, house and weekly output. A tap centres the
/// world map on it.
class TerritoryCityItem : public Zarn::ItemContext {
public:
    const std::string& Name() const { return _privateNameProperty.Value; }
    const std::string& Type() const { return _privateTypeProperty.Value; }
    const std::string& Icon() const { return _privateIconProperty.Value; }
    Zarn::Collection<OutputItem>& ItemList() { return _privateItemList; }

    void Set(const Zarn::TerritoryCfgItem& row);
    void Click() override;

    std::int32_t regionId = 0;

private:
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::Property<std::string> _privateTypeProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Collection<OutputItem> _privateItemList;
};

/// The map page's panel of the cities the player's squadron holds, by war zone.
class TerritoryCityPage : public ViewComponentContext {
public:
    const std::string& Title() const { return _privateTitleProperty.Value; }
    bool HasCity() const { return _privateHasCityProperty.Value; }
    const std::string& WestNum() const { return _privateWestNumProperty.Value; }
    const std::string& MidNum() const { return _privateMidNumProperty.Value; }
    const std::string& EastNum() const { return _privateEastNumProperty.Value; }
    bool HasWest() const { return _privateHasWestProperty.Value; }
    bool HasMid() const { return _privateHasMidProperty.Value; }
    bool HasEast() const { return _privateHasEastProperty.Value; }
    Zarn::Collection<TerritoryCityItem>& WestList() { return _privateWestList; }
    Zarn::Collection<TerritoryCityItem>& MidList() { return _privateMidList; }
    Zarn::Collection<TerritoryCityItem>& EastList() { return _privateEastList; }

    /// Builds the panel again from the region records.
    void ParseData();
    static std::int32_t GetTerritoryLevel(std::int32_t regionId);

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateHasCityProperty;
    Zarn::Property<std::string> _privateWestNumProperty;
    Zarn::Property<std::string> _privateMidNumProperty;
    Zarn::Property<std::string> _privateEastNumProperty;
    Zarn::BoolProperty _privateHasWestProperty;
    Zarn::BoolProperty _privateHasMidProperty;
    Zarn::BoolProperty _privateHasEastProperty;
    Zarn::Collection<TerritoryCityItem> _privateWestList;
    Zarn::Collection<TerritoryCityItem> _privateMidList;
    Zarn::Collection<TerritoryCityItem> _privateEastList;
};

} // namespace ZarnGUI
