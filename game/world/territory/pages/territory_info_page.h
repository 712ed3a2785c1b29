#pragma once

#include "game/chests/reward_content_item.h"
#include "game/net/rpc_code.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/binding/view_component_context.h"

#include <cstdint>
#include <string>

namespace Zarn {
struct TerritoryRegionRecord;
struct TerritoryCfgItem;
} // namespace Zarn

namespace ZarnGUI {

/// One reward a region pays its holder each week: its picture, amount and name; a tap names it
/// in a bubble.
class OutputItem : public Zarn::ItemContext {
public:
    std::string Icon() const { return _privateIconProperty.Value; }
    std::int32_t Amount() const { return _privateAmountProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }

    void Set(const Zarn::RewardContentItem& reward);
    void OnTapItem();

    Zarn::RewardContentItem rewardItem;

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::IntProperty _privateAmountProperty;
    Zarn::Property<std::string> _privateNameProperty;
};

/// The panel of the region tapped on the world map: its name, level, plane class and weekly
/// output, its holder, this week's declaring squadron, the battle or result time, and the buttons
/// to declare war on it or to give it up.
class TerritoryInfoPage : public ViewComponentContext {
public:
    /// Whether the player's squadron may declare war on a region; the server answers a refused
    /// bid with the same numbers.
    using DeclareStatus = Zarn::TerritoryDeclare;

    std::string TerritoryName() const { return _privateTerritoryNameProperty.Value; }
    std::string TerritoryIcon() const { return _privateTerritoryIconProperty.Value; }
    std::string TerritoryLev() const { return _privateTerritoryLevProperty.Value; }
    std::string JoinPlane() const { return _privateJoinPlaneProperty.Value; }
    Zarn::Collection<OutputItem>& ItemList() { return _privateItemList; }
    bool OccupyVisible() const { return _privateOccupyVisibleProperty.Value; }
    std::string Occupier() const { return _privateOccupierProperty.Value; }
    std::string LegionAvatar() const { return _privateLegionAvatarProperty.Value; }
    bool DeclareVisible() const { return _privateDeclareVisibleProperty.Value; }
    std::string Declarator() const { return _privateDeclaratorProperty.Value; }
    std::string DeclareLegionAvatar() const { return _privateDeclareLegionAvatarProperty.Value; }
    std::int32_t MaxCost() const { return _privateMaxCostProperty.Value; }
    bool CanDeclare() const { return _privateCanDeclareProperty.Value; }
    std::string DeclareLb() const { return _privateDeclareLbProperty.Value; }
    bool BidVisible() const { return _privateBidVisibleProperty.Value; }
    /// Why the declare button takes no tap; empty when it does, or when the panel has no room.
    const std::string& DeclareHint() const { return _privateDeclareHintProperty.Value; }
    bool AbandonVisible() const { return _privateAbandonVisibleProperty.Value; }
    std::string BattleTm() const { return _privateBattleTmProperty.Value; }
    bool BattleTmVisible() const { return _privateBattleTmVisibleProperty.Value; }
    bool Fighting() const { return _privateFightingProperty.Value; }

    std::int32_t TerritoryId() const { return _territoryId; }
    std::int32_t OwnerId() const { return ownerId; }
    std::int32_t BidderId() const { return bidderId; }

    void InitPage(std::int32_t regionId);
    DeclareStatus GetDeclareStatue() const;
    bool GetDeclareBtnVisible() const;
    static void ShowDeclareTips(DeclareStatus status);
    static DeclareStatus StatusOf(std::int32_t region);
    /// The text key that names why a declaration on the shown region is refused; empty if none.
    std::string RefusalKey() const;
    static std::string RefusalKeyOf(DeclareStatus status);

    static bool AnyTeamRegionInArea(std::int32_t teamId, std::int32_t area);
    static bool AnyTeamRegionLinkTo(std::int32_t teamId, std::int32_t regionId);
    static bool AnyTeamRegionPhysicsLink(std::int32_t regionId, std::int32_t teamId);

    void OnTapBid();
    void OnTapAbandon();
    void OnTapTeam(bool bidder);
    void OnTapOwner() { OnTapTeam(false); }
    void OnTapBidder() { OnTapTeam(true); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnTerritoryUpdate();
    void FillRewards(const Zarn::TerritoryCfgItem* row);

    Zarn::Property<std::string> _privateTerritoryNameProperty;
    Zarn::Property<std::string> _privateTerritoryIconProperty;
    Zarn::Property<std::string> _privateTerritoryLevProperty;
    Zarn::Property<std::string> _privateJoinPlaneProperty;
    Zarn::Collection<OutputItem> _privateItemList;
    Zarn::BoolProperty _privateOccupyVisibleProperty;
    Zarn::Property<std::string> _privateOccupierProperty;
    Zarn::Property<std::string> _privateLegionAvatarProperty;
    Zarn::BoolProperty _privateDeclareVisibleProperty;
    Zarn::Property<std::string> _privateDeclaratorProperty;
    Zarn::Property<std::string> _privateDeclareLegionAvatarProperty;
    Zarn::IntProperty _privateMaxCostProperty;
    Zarn::BoolProperty _privateCanDeclareProperty;
    Zarn::Property<std::string> _privateDeclareLbProperty;
    Zarn::BoolProperty _privateBidVisibleProperty;
    Zarn::Property<std::string> _privateDeclareHintProperty;
    Zarn::BoolProperty _privateAbandonVisibleProperty;
    Zarn::Property<std::string> _privateBattleTmProperty;
    Zarn::BoolProperty _privateBattleTmVisibleProperty;
    Zarn::BoolProperty _privateFightingProperty;

    std::int32_t _territoryId = 0;
    std::int32_t ownerId = 0;
    std::int32_t bidderId = 0;
};

} // namespace ZarnGUI
