#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// What the squadron chest shows at this moment, worked out once for the hub's panel and the
/// chest tab alike from the player's part and the team's part of the PvP bonus and the week's
/// windows.
struct TeamChestView {
    /// Nothing to show; eligible, open window, no bonus yet; not eligible, open window; eligible,
    /// open window, a bonus he cannot take; the chest is his to open; the closing window.
    static constexpr std::int32_t kNone = 0;
    static constexpr std::int32_t kNotEligible = 1;
    static constexpr std::int32_t kFilling = 2;
    static constexpr std::int32_t kSettledElsewhere = 3;
    static constexpr std::int32_t kReady = 4;
    static constexpr std::int32_t kClosed = 5;

    std::int32_t state = kNone;
    bool eligible = false;
    std::int32_t totalKills = 0;
    std::int32_t windowState = 0;
    std::int32_t secondsToFinish = 0;
    std::int32_t level = 0;
    std::int32_t maxLevel = 0;
    float progress = 0.0f;
    std::string progressText;
    std::string stage;
    std::int32_t nextGold = 0;
    std::int32_t nextChip = 0;
    /// Which of the values above the state fills.
    bool showsLeftTime = false;
    bool showsLevel = false;
    bool showsProgress = false;
    bool showsNext = false;

    static TeamChestView Now();
    std::string LeftTimeText() const;
    /// The time with what it counts to: the close of the week's battles, or the next week.
    std::string LeftTimeLine() const;
};

/// The squadron chest's panel on the hub: its state, the time its window has left and its level.
/// Its button opens the chest when it is the player's to open, and the chest tab otherwise.
class TeamChestModel : public Zarn::Context {
public:
    void UpdateTeamChest();
    /// Shows the chest's state; the panel also shows the stage of a chest ready to open, the tab
    /// its pressed-looking button instead.
    void Show(const TeamChestView& chest, bool stageWhenReady);
    void OnTapTeamChest();

    std::int32_t TeamChestState() const { return _privateTeamChestStateProperty.Value; }
    std::string TeamChestLeftTime() const { return _privateTeamChestLeftTimeProperty.Value; }
    std::string TeamChestLeftTimeLine() const { return _privateTeamChestLeftTimeLineProperty.Value; }
    float TeamChestProgress() const { return _privateTeamChestProgressProperty.Value; }
    std::string TeamChestProgressStr() const { return _privateTeamChestProgressStrProperty.Value; }
    std::string TeamChestStage() const { return _privateTeamChestStageProperty.Value; }
    std::int32_t TeamChestCurLevel() const { return _privateTeamChestCurLevelProperty.Value; }
    std::int32_t TeamChestNextGold() const { return _privateTeamChestNextGoldProperty.Value; }
    std::int32_t TeamChestNextChip() const { return _privateTeamChestNextChipProperty.Value; }

private:
    Zarn::IntProperty _privateTeamChestStateProperty;
    Zarn::Property<std::string> _privateTeamChestLeftTimeProperty;
    Zarn::Property<std::string> _privateTeamChestLeftTimeLineProperty;
    Zarn::FloatProperty _privateTeamChestProgressProperty;
    Zarn::Property<std::string> _privateTeamChestProgressStrProperty;
    Zarn::Property<std::string> _privateTeamChestStageProperty;
    Zarn::IntProperty _privateTeamChestCurLevelProperty;
    Zarn::IntProperty _privateTeamChestNextGoldProperty;
    Zarn::IntProperty _privateTeamChestNextChipProperty;
};

} // namespace ZarnGUI
