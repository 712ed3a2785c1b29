#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"
#include "game/world/territory/pages/territory_info_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One held region of the weekly reward page: its picture, name and level, what it pays, and
/// whether this week's pay waits or was collected.
class TerritoryRewardItem : public Zarn::ItemContext {
public:
    Zarn::Collection<OutputItem>& ItemList() { return _privateItemList; }
    const std::string& ReceiveIcon() const { return _privateReceiveIconProperty.Value; }
    bool IsReceived() const { return _privateIsReceivedProperty.Value; }
    bool CanReceive() const { return _privateCanReceiveProperty.Value; }
    const std::string& TerritoryIcon() const { return _privateTerritoryIconProperty.Value; }
    const std::string& TerritoryName() const { return _privateTerritoryNameProperty.Value; }
    const std::string& TerritotyLevel() const { return _privateTerritotyLevelProperty.Value; }
    bool PlayAnim() const { return _privatePlayAnimProperty.Value; }
    std::int32_t RegionId() const { return _regionId; }

    void BindTerritory(std::int32_t regionId) { _regionId = regionId; }
    void Fill(const Zarn::TerritoryCfgItem& row, bool received, bool canReceive);
    void OnTapBtn();

private:
    Zarn::Collection<OutputItem> _privateItemList;
    Zarn::Property<std::string> _privateReceiveIconProperty;
    Zarn::BoolProperty _privateIsReceivedProperty;
    Zarn::BoolProperty _privateCanReceiveProperty;
    Zarn::Property<std::string> _privateTerritoryIconProperty;
    Zarn::Property<std::string> _privateTerritoryNameProperty;
    Zarn::Property<std::string> _privateTerritotyLevelProperty;
    Zarn::BoolProperty _privatePlayAnimProperty;
    std::int32_t _regionId = 0;
};

/// The weekly pay of the regions the player's squadron holds: one row a region, the squadron's
/// count of regions, and the time to the next issue. Rows are built again the moment the week's
/// rewards come out while the page is up.
class PopPage_TerritoryReward : public AbstractPage {
public:
    Zarn::Collection<TerritoryRewardItem>& ItemList() { return _privateItemList; }
    const std::string& TimeTips() const { return _privateTimeTipsProperty.Value; }
    const std::string& Title() const { return _privateTitleProperty.Value; }
    bool HasRwd() const { return _privateHasRwdProperty.Value; }
    const std::string& NoItemTip() const { return _privateNoItemTipProperty.Value; }
    const std::string& TerritoryAmount() const { return _privateTerritoryAmountProperty.Value; }
    bool HexagonBG() const { return _privateHexagonBGProperty.Value; }

    void DisplayReward();
    void RefreshTimePerSec();
    static std::int32_t GetTerritoryLevel(std::int32_t regionId);
    void OnTapToMap();
    void OnTapClose() override { Hide(true); }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnProfileUpdated() override { DisplayReward(); }

private:
    enum class Issue { Unknown, NotYet, Issued };

    Zarn::Collection<TerritoryRewardItem> _privateItemList;
    Zarn::Property<std::string> _privateTimeTipsProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateHasRwdProperty;
    Zarn::Property<std::string> _privateNoItemTipProperty;
    Zarn::Property<std::string> _privateTerritoryAmountProperty;
    Zarn::BoolProperty _privateHexagonBGProperty;
    Issue _issue = Issue::Unknown;
};

} // namespace ZarnGUI
