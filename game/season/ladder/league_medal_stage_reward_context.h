#pragma once

#include "engine/math/vector.h"
#include "game/chests/reward_content_item.h"
#include "game/season/league_medal_stage_reward_cfg_data.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ZarnGUI {

/// One reward node on a stage's track of the rank ladder: where it sits by its medal count,
/// the reward's icon, and whether it is out of reach (0), waits to be received (1) or was
/// received (2). A tap on a waiting node receives it; on any other it shows what it pays.
class LeagueMedalStageRewardContext : public Zarn::ItemContext {
public:
    void SetUp(const Zarn::LeagueMedalStageRewardItem& cfgItem, std::int32_t stage, std::int32_t node,
               std::int32_t index, std::int32_t totalItemCnt, std::int32_t minMedal, std::int32_t maxMedal,
               float totalUIWidth);
    engine::Vector2 CalcAnchorPos(std::int32_t minMedal, std::int32_t maxMedal, float totalUIWidth) const;
    void RefreshState();
    void OnTapReward();
    void DoReceive();

    std::int32_t NeedMedal() const { return _privateNeedMedalProperty.Value; }
    engine::Vector2 Pos() const { return _privatePosProperty.Value; }
    bool HasReward() const { return _privateHasRewardProperty.Value; }
    const std::string& RewardIcon() const { return _privateRewardIconProperty.Value; }
    /// How much of its reward the node pays.
    std::int32_t Amount() const { return _privateAmountProperty.Value; }
    std::int32_t State() const { return _privateStateProperty.Value; }
    bool ShowLine() const { return _privateShowLineProperty.Value; }

    std::int32_t stage = 0;
    std::int32_t node = 0;
    std::optional<Zarn::RewardContentItem> rewardItem;

private:
    Zarn::IntProperty _privateNeedMedalProperty;
    Zarn::Vector2Property _privatePosProperty;
    Zarn::BoolProperty _privateHasRewardProperty;
    Zarn::Property<std::string> _privateRewardIconProperty;
    Zarn::IntProperty _privateAmountProperty;
    Zarn::IntProperty _privateStateProperty;
    Zarn::BoolProperty _privateShowLineProperty;
};

/// What a ladder node pays: its icon and amount, above or below the node and pointing at it.
class LeagueMedalStageRewardBubble : public AbstractBubble {
public:
    const std::string& Icon() const { return _privateIconProperty.Value; }
    std::int32_t Amt() const { return _privateAmtProperty.Value; }
    /// The reward's name and amount, "Gold ×420".
    const std::string& Title() const { return _privateTitleProperty.Value; }
    /// "✓ Claimed", or the medals that reach it.
    const std::string& Status() const { return _privateStatusProperty.Value; }
    bool Done() const { return _privateDoneProperty.Value; }

protected:
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::IntProperty _privateAmtProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateStatusProperty;
    Zarn::BoolProperty _privateDoneProperty;
};

} // namespace ZarnGUI
