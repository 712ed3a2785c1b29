#pragma once

#include "engine/math/vector.h"
#include "game/chests/reward_content_item.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/binding/view_component_context.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ZarnGUI {

/// One level of the season pass's reward track: its free reward and its privileged one, each not
/// reached (0), claimable (1) or received (2). A claimable reward pulses; a tap claims it, a tap on
/// any other shows what it is.
class SeasonManualRewardContext : public Zarn::ItemContext {
public:
    static constexpr const char* kPrivilegeIcon = "Icon_Trump_Privilege";

    /// The level's rewards, when the track is built for a season.
    void Build(std::int32_t seasonId, std::int32_t level, const std::string& commonReward,
               const std::string& rareReward, bool firstLevel);
    /// The states, from the page's current level, its unlocked maximum and the privilege.
    void RefreshState(std::int32_t curLevel, std::int32_t unlockMaxLevel, bool hasPrivilege);
    /// The pulse: the scale of each claimable reward, 1 for every other.
    void PlayWaitReceiveTween(float factor);

    void OnTapCommon();
    void OnTapRare();
    void DoReceiveCommon();
    void DoReceiveRare();
    static void ShowBubble(const Zarn::RewardContentItem& item);
    static void RefreshSeasonManualPage();

    std::int32_t Level() const { return _privateLevelProperty.Value; }
    std::int32_t SeasonId() const { return _privateSeasonIdProperty.Value; }
    std::int32_t CommonState() const { return _privateCommonStateProperty.Value; }
    std::int32_t RareState() const { return _privateRareStateProperty.Value; }
    const std::string& CommonIcon() const { return _privateCommonIconProperty.Value; }
    std::int32_t CommonAmt() const { return _privateCommonAmtProperty.Value; }
    /// The reward's name, under its picture.
    const std::string& CommonName() const { return _privateCommonNameProperty.Value; }
    const std::string& RareName() const { return _privateRareNameProperty.Value; }
    const std::string& RareIcon() const { return _privateRareIconProperty.Value; }
    std::int32_t RareAmt() const { return _privateRareAmtProperty.Value; }
    const std::string& RareEffect() const { return _privateRareEffectProperty.Value; }
    const std::string& CommonBg() const { return _privateCommonBgProperty.Value; }
    const std::string& RareBg() const { return _privateRareBgProperty.Value; }
    bool IsOpen() const { return _privateIsOpenProperty.Value; }
    bool HasPrivilege() const { return _privateHasPrivilegeProperty.Value; }
    engine::Vector3 CommonScale() const { return _privateCommonScaleProperty.Value; }
    engine::Vector3 RareScale() const { return _privateRareScaleProperty.Value; }
    engine::Vector3 LockIconScale() const { return _privateLockIconScaleProperty.Value; }
    float LockIconAlpha() const { return _privateLockIconAlphaProperty.Value; }

    Zarn::RewardContentItem commonRes;
    /// None on the first level, whose privileged slot is the privilege itself.
    std::optional<Zarn::RewardContentItem> rareRes;

private:
    Zarn::IntProperty _privateLevelProperty;
    Zarn::IntProperty _privateSeasonIdProperty;
    Zarn::Property<std::string> _privateCommonIconProperty;
    Zarn::IntProperty _privateCommonAmtProperty;
    Zarn::Property<std::string> _privateCommonNameProperty;
    Zarn::Property<std::string> _privateRareNameProperty;
    Zarn::IntProperty _privateCommonStateProperty;
    Zarn::Property<std::string> _privateCommonBgProperty;
    Zarn::Vector3Property _privateCommonScaleProperty;
    Zarn::Property<std::string> _privateRareIconProperty;
    Zarn::IntProperty _privateRareAmtProperty;
    Zarn::Property<std::string> _privateRareEffectProperty;
    Zarn::IntProperty _privateRareStateProperty;
    Zarn::Property<std::string> _privateRareBgProperty;
    Zarn::Vector3Property _privateRareScaleProperty;
    Zarn::BoolProperty _privateIsOpenProperty;
    Zarn::BoolProperty _privateHasPrivilegeProperty;
    Zarn::Vector3Property _privateLockIconScaleProperty;
    Zarn::FloatProperty _privateLockIconAlphaProperty;
    Zarn::Property<std::string> _privateLineNameProperty;
};

/// A node of the level line above the track: the level, its picture (grey while the schedule has
/// not opened it) and the score from the level before.
class SeasonManualLevelNodeContext : public Zarn::ItemContext {
public:
    void Set(std::int32_t level, std::int32_t score, engine::Vector2 anchorPos, std::string nodeIcon);

    std::int32_t Level() const { return _privateLevelProperty.Value; }
    const std::string& NodeIcon() const { return _privateNodeIconProperty.Value; }

private:
    Zarn::Property<std::string> _privateNodeIconProperty;
    Zarn::Vector2Property _privateAnchorPosProperty;
    Zarn::IntProperty _privateLevelProperty;
    Zarn::IntProperty _privateScoreProperty;
};

/// The bubble on the lock board that tells which level opens next and counts down to the player's
/// next day, once a second while it shows.
class SeasonManualLevelLockContext : public ViewComponentContext {
public:
    /// `level` is the first level the schedule has not opened; below 1, or without a season, hides it.
    void Refresh(std::int32_t level, std::int32_t seasonId);
    void OnTapClose();

    const std::string& LeftTime() const { return _privateLeftTimeProperty.Value; }
    const std::string& Tip() const { return _privateTipProperty.Value; }
    bool Visible() const { return _privateVisibleProperty.Value; }

private:
    void Tick();

    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::BoolProperty _privateVisibleProperty;
    bool _timerStarted = false;
};

} // namespace ZarnGUI
