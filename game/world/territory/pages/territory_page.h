#pragma once

#include "game/hangar/main/economy_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"
#include "game/ui/pages/abstract_page.h"
#include "game/world/territory/battle/pages/war_scroll_item.h"

#include "engine/scene/ref.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {
class TBGroup;
}

namespace ZarnGUI {

/// What the squadron territory page does with the countdown page on one frame.
struct TerritoryCountdown {
    /// A joined battle is this close, in seconds, when the countdown page comes up.
    static constexpr std::int64_t kShowWithin = 10;
    static constexpr std::int64_t kNone = std::numeric_limits<std::int32_t>::max();

    enum class Action { Keep, Show, Hide };

    /// A battle row as the countdown reads it.
    struct Row {
        bool inGroup = false;
        std::int64_t leftSeconds = 0;
    };

    /// The nearest battle still ahead among the rows whose group holds the player; `kNone`
    /// without one.
    static std::int64_t NearestJoined(const std::vector<Row>& rows);
    /// Show it within ten seconds of a joined battle; hide a held page once no listed group holds
    /// the player any more (kicked, group gone, channel lost), or it would stay up for ever.
    static Action Decide(std::int64_t nearest, bool held, bool shown);
};

/// The territory battles of the player's squadron: its regions by level, territory score and
/// funds, the week's battle hours of each zone, and this week's arranged battles, with the ten
/// seconds' countdown before a battle the player has joined.
class TerritoryPage : public AbstractPage {
public:
    const std::string& Title() const { return _privateTitleProperty.Value; }
    bool ShowHelp() const { return _privateShowHelpProperty.Value; }
    Zarn::Collection<EconomyModel>& EconomyList() { return _privateEconomyList; }
    std::int32_t Lev1Cnt() const { return _privateLev1CntProperty.Value; }
    std::int32_t Lev2Cnt() const { return _privateLev2CntProperty.Value; }
    std::int32_t Lev3Cnt() const { return _privateLev3CntProperty.Value; }
    std::int32_t Lev4Cnt() const { return _privateLev4CntProperty.Value; }
    std::int32_t Lev5Cnt() const { return _privateLev5CntProperty.Value; }
    std::int32_t TotalCnt() const { return _privateTotalCntProperty.Value; }
    std::int32_t TerritoryScore() const { return _privateTerritoryScoreProperty.Value; }
    std::int32_t LegionMoney() const { return _privateLegionMoneyProperty.Value; }
    std::int32_t ArrangeCnt() const { return _privateArrangeCntProperty.Value; }
    bool NoBattle() const { return _privateNoBattleProperty.Value; }
    const std::string& NoItemTip() const { return _privateNoItemTipProperty.Value; }
    bool IsGlobalRegion() const { return _privateIsGlobalRegionProperty.Value; }
    const std::string& DayTm() const { return _privateDayTmProperty.Value; }
    const std::string& WestTm() const { return _privateWestTmProperty.Value; }
    const std::string& MiddleTm() const { return _privateMiddleTmProperty.Value; }
    const std::string& EastTm() const { return _privateEastTmProperty.Value; }
    std::int32_t TeamId() const;
    double ServerTimestamp() const;

    Zarn::Collection<WarScrollItem>& ItemList() { return _privateItemList; }

    /// This week's groups of the player's squadron, the earliest battle first.
    static std::vector<std::shared_ptr<Zarn::TBGroup>> WeekGroups(std::int32_t teamId);

    void OnTapGoToMap();
    void OnTapClose() override;
    void OnTapHelp();
    void OnTapRegionScore();
    void OnTapCash();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;
    void OnProfileUpdated() override { RefreshCurrency(); }

private:
    void InitBattleWindows();
    void RefreshCurrency();
    void RefreshHoldings();
    void RebuildRows();
    void CheckCountdown();
    void OnReplaceDeclare();

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateShowHelpProperty;
    Zarn::Collection<EconomyModel> _privateEconomyList;
    Zarn::IntProperty _privateLev1CntProperty;
    Zarn::IntProperty _privateLev2CntProperty;
    Zarn::IntProperty _privateLev3CntProperty;
    Zarn::IntProperty _privateLev4CntProperty;
    Zarn::IntProperty _privateLev5CntProperty;
    std::array<Zarn::IntProperty*, 5> LevelCounts();
    Zarn::IntProperty _privateTotalCntProperty;
    Zarn::IntProperty _privateTerritoryScoreProperty;
    Zarn::IntProperty _privateLegionMoneyProperty;
    Zarn::IntProperty _privateArrangeCntProperty;
    Zarn::BoolProperty _privateNoBattleProperty;
    Zarn::Property<std::string> _privateNoItemTipProperty;
    Zarn::BoolProperty _privateIsGlobalRegionProperty;
    Zarn::Property<std::string> _privateDayTmProperty;
    Zarn::Property<std::string> _privateWestTmProperty;
    Zarn::Property<std::string> _privateMiddleTmProperty;
    Zarn::Property<std::string> _privateEastTmProperty;
    Zarn::Collection<WarScrollItem> _privateItemList;
    engine::Ref<AbstractPage> _countTmPage;
    bool _broughtIn = false;
};

/// Breaks the squadron's territory score down: the regions of each level, their output and the
/// battles.
class TerritoryPointBubble : public AbstractBubble {
public:
    const std::string& TerritoryI() const { return _privateTerritoryIProperty.Value; }
    const std::string& TerritoryII() const { return _privateTerritoryIIProperty.Value; }
    const std::string& TerritoryIII() const { return _privateTerritoryIIIProperty.Value; }
    const std::string& TerritoryIV() const { return _privateTerritoryIVProperty.Value; }
    const std::string& CenterTerritory() const { return _privateCenterTerritoryProperty.Value; }
    const std::string& ProducePoint() const { return _privateProducePointProperty.Value; }
    const std::string& BattlePoint() const { return _privateBattlePointProperty.Value; }

    static std::string GetFormart(std::int32_t value) { return "(" + std::to_string(value) + ")"; }

protected:
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTerritoryIProperty;
    Zarn::Property<std::string> _privateTerritoryIIProperty;
    Zarn::Property<std::string> _privateTerritoryIIIProperty;
    Zarn::Property<std::string> _privateTerritoryIVProperty;
    Zarn::Property<std::string> _privateCenterTerritoryProperty;
    Zarn::Property<std::string> _privateProducePointProperty;
    Zarn::Property<std::string> _privateBattlePointProperty;
};

} // namespace ZarnGUI
