#pragma once

#include "game/season/manual/season_manual_at_least_reward_context.h"
#include "game/season/manual/simple_help_des_context.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZarnGUI {

/// What the season treasure holds: one batch of each of its four kinds, what the player has
/// gathered of each (the blueprints split by class), and today's first won battle, which adds
/// the next batch.
class PopPage_SMBoxContent : public AbstractPage {
public:
    /// The kinds of treasure, in the order of `GainIndex` (1 to 4).
    static constexpr const char* kGold = "gold";
    static constexpr const char* kBlueprints = "LT";
    static constexpr const char* kChips = "XP";
    static constexpr const char* kMedals = "MK";
    /// The chest whose blueprint classes the treasure's blueprints follow.
    static constexpr std::int32_t kBlueprintChest = 305;

    const std::string& Title() const { return _privateTitleProperty.Value; }
    std::int32_t SeasonId() const { return _privateSeasonIdProperty.Value; }
    bool IsSpecialSeason() const { return _privateIsSpecialSeasonProperty.Value; }
    bool TreasureOpen() const { return _privateTreasureOpenProperty.Value; }
    bool WinComplete() const { return _privateWinCompleteProperty.Value; }
    const std::string& WinCheck() const { return _privateWinCheckProperty.Value; }
    const std::string& FirstWinStr() const { return _privateFirstWinStrProperty.Value; }
    std::int32_t GainIndex() const { return _privateGainIndexProperty.Value; }
    const std::string& GoldDes() const { return _privateGoldDesProperty.Value; }
    const std::string& ChipDes() const { return _privateChipDesProperty.Value; }
    const std::string& BpDes() const { return _privateBpDesProperty.Value; }
    const std::string& PmDes() const { return _privatePmDesProperty.Value; }
    std::int32_t GoldAmt() const { return _privateGoldAmtProperty.Value; }
    std::int32_t ChipAmt() const { return _privateChipAmtProperty.Value; }
    std::int32_t MKAmt() const { return _privateMKAmtProperty.Value; }
    std::int32_t BPTotalAmt() const { return _privateBPTotalAmtProperty.Value; }
    std::int32_t BPBAmt() const { return _privateBPBAmtProperty.Value; }
    std::int32_t BPAAmt() const { return _privateBPAAmtProperty.Value; }
    std::int32_t BPSAmt() const { return _privateBPSAmtProperty.Value; }
    const std::string& CatB() const { return _privateCatBProperty.Value; }
    const std::string& CatA() const { return _privateCatAProperty.Value; }
    const std::string& CatS() const { return _privateCatSProperty.Value; }

    /// The check mark of today's first win: the empty ring until it is won.
    static std::string WinCheckSprite(bool complete, std::int32_t seasonId);
    /// 1 gold, 2 blueprints, 3 chips, 4 medals; 0 for anything else.
    static std::int32_t GainIndexOf(const std::string& treasureType);

    void OnTapClose() override { Hide(true); }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateSeasonIdProperty;
    Zarn::BoolProperty _privateIsSpecialSeasonProperty;
    Zarn::BoolProperty _privateTreasureOpenProperty;
    Zarn::BoolProperty _privateWinCompleteProperty;
    Zarn::Property<std::string> _privateWinCheckProperty;
    Zarn::Property<std::string> _privateFirstWinStrProperty;
    Zarn::IntProperty _privateGainIndexProperty;
    Zarn::Property<std::string> _privateGoldDesProperty;
    Zarn::Property<std::string> _privateChipDesProperty;
    Zarn::Property<std::string> _privateBpDesProperty;
    Zarn::Property<std::string> _privatePmDesProperty;
    Zarn::IntProperty _privateGoldAmtProperty;
    Zarn::IntProperty _privateChipAmtProperty;
    Zarn::IntProperty _privateMKAmtProperty;
    Zarn::IntProperty _privateBPTotalAmtProperty;
    Zarn::IntProperty _privateBPBAmtProperty;
    Zarn::IntProperty _privateBPAAmtProperty;
    Zarn::IntProperty _privateBPSAmtProperty;
    Zarn::Property<std::string> _privateCatBProperty;
    Zarn::Property<std::string> _privateCatAProperty;
    Zarn::Property<std::string> _privateCatSProperty;
    std::int32_t goldBatchAmt = 0;
    std::int32_t chipBatchAmt = 0;
    std::int32_t bpBatchAmt = 0;
    std::int32_t pmBatchAmt = 0;
};

/// What the season manual's privilege gives: its six advantages, the season's avatar, the
/// season's best rewards, and a sample of the name style its holders wear.
class PopPage_SMPrivilegeInfo : public AbstractPage {
public:
    const std::string& Title() const { return _privateTitleProperty.Value; }
    std::int32_t SeasonId() const { return _privateSeasonIdProperty.Value; }
    const std::string& UserAlias() const { return _privateUserAliasProperty.Value; }
    std::int32_t AliasType() const { return _privateAliasTypeProperty.Value; }
    const std::string& AvatarIcon() const { return _privateAvatarIconProperty.Value; }
    const std::string& Des_1() const { return _privateDes_1Property.Value; }
    const std::string& Des_2() const { return _privateDes_2Property.Value; }
    const std::string& Des_3() const { return _privateDes_3Property.Value; }
    const std::string& Des_4() const { return _privateDes_4Property.Value; }
    const std::string& Des_5() const { return _privateDes_5Property.Value; }
    const std::string& Des_6() const { return _privateDes_6Property.Value; }
    Zarn::Collection<SeasonManualAtLeastRewardContext>& RewardList() { return _privateRewardList; }

    /// A reward tapped: its bubble above it; the selection is cleared so that it can be tapped again.
    void OnItemSelect(std::shared_ptr<Zarn::ItemContext> item);
    void OnTapClose() override { Hide(true); }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateSeasonIdProperty;
    Zarn::Property<std::string> _privateUserAliasProperty;
    Zarn::IntProperty _privateAliasTypeProperty;
    Zarn::Property<std::string> _privateAvatarIconProperty;
    Zarn::Property<std::string> _privateDes_1Property;
    Zarn::Property<std::string> _privateDes_2Property;
    Zarn::Property<std::string> _privateDes_3Property;
    Zarn::Property<std::string> _privateDes_4Property;
    Zarn::Property<std::string> _privateDes_5Property;
    Zarn::Property<std::string> _privateDes_6Property;
    Zarn::Collection<SeasonManualAtLeastRewardContext> _privateRewardList;
    bool _listening = false;
};

/// The season manual's help: the featured planes, levels, bought levels, how the privilege is
/// had and what it gives, a list of lines each.
class PopPage_SeasonManualHelp : public AbstractPage {
public:
    const std::string& Title() const { return _privateTitleProperty.Value; }
    std::int32_t SeasonId() const { return _privateSeasonIdProperty.Value; }
    const std::string& UserAlias() const { return _privateUserAliasProperty.Value; }
    std::int32_t AliasType() const { return _privateAliasTypeProperty.Value; }
    Zarn::Collection<SimpleHelpDesContext>& PlaneList() { return _privatePlaneList; }
    Zarn::Collection<SimpleHelpDesContext>& LevelList() { return _privateLevelList; }
    Zarn::Collection<SimpleHelpDesContext>& BuyLevelList() { return _privateBuyLevelList; }
    Zarn::Collection<SimpleHelpDesContext>& GainPrivilegeList() { return _privateGainPrivilegeList; }
    Zarn::Collection<SimpleHelpDesContext>& PrivilegeList() { return _privatePrivilegeList; }

    void OnTapClose() override { Hide(true); }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateSeasonIdProperty;
    Zarn::Property<std::string> _privateUserAliasProperty;
    Zarn::IntProperty _privateAliasTypeProperty;
    Zarn::Collection<SimpleHelpDesContext> _privatePlaneList;
    Zarn::Collection<SimpleHelpDesContext> _privateLevelList;
    Zarn::Collection<SimpleHelpDesContext> _privateBuyLevelList;
    Zarn::Collection<SimpleHelpDesContext> _privateGainPrivilegeList;
    Zarn::Collection<SimpleHelpDesContext> _privatePrivilegeList;
};

/// Announces, once a season, that the season treasure has opened.
class TipPage_TreasureOpen : public AbstractPage {
public:
    std::int32_t SeasonId() const { return _privateSeasonIdProperty.Value; }

    void OnTapClose() override { Hide(true); }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::IntProperty _privateSeasonIdProperty;
};

} // namespace ZarnGUI
