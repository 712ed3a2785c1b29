#pragma once

#include "game/battle/result/pop_page_game_over_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The result pages of the activity battles that fill a chest: a vertical list of what the won
/// battle adds to the activity's chest at its next level, with the squadron stars and funds won
/// at the side. No hints after a lost battle.
class PopPage_GameOverVertical : public PopPage_GameOverPage {
public:
    bool HasBounds() const { return _privateHasBoundsProperty.Value; }
    bool HasRightBounds() const { return _privateHasRightBoundsProperty.Value; }
    std::int32_t TeamChestContributeScore() const { return _privateTeamChestContributeScoreProperty.Value; }
    std::int32_t MoneyT() const { return _privateMoneyTProperty.Value; }
    /// The list's heading.
    std::string UpgradeTitle() const { return _privateUpgradeTitleProperty.Value; }
    // The bound properties, reached by the page templates of the derived pages.
    Zarn::BoolProperty& HasBoundsProperty() { return _privateHasBoundsProperty; }
    Zarn::BoolProperty& HasRightBoundsProperty() { return _privateHasRightBoundsProperty; }
    Zarn::IntProperty& TeamChestContributeScoreProperty() { return _privateTeamChestContributeScoreProperty; }
    Zarn::IntProperty& MoneyTProperty() { return _privateMoneyTProperty; }
    Zarn::Property<std::string>& UpgradeTitleProperty() { return _privateUpgradeTitleProperty; }

    void OnRefresh() override;
    bool CanShowFailHelp() const override { return false; }
    /// What the stars and the funds at the side are.
    void ShowStarBubble();
    void ShowMoneyTBubble();

private:
    Zarn::BoolProperty _privateHasBoundsProperty;
    Zarn::BoolProperty _privateHasRightBoundsProperty;
    Zarn::IntProperty _privateTeamChestContributeScoreProperty;
    Zarn::IntProperty _privateMoneyTProperty;
    Zarn::Property<std::string> _privateUpgradeTitleProperty;
};

/// The result page of a versus battle fought in a paid tier: the tier, the two sides' score, what
/// the battle adds to the tier's chest, and the pilot's reputation.
class PopPage_GameOverLevelChallenge : public PopPage_GameOverVertical {
public:
    static constexpr const char* kPageName = "PopPage_GameOverLevelChallenge";

    std::string ReputationText() const { return _privateReputationTextProperty.Value; }
    Zarn::Property<std::string>& ReputationTextProperty() { return _privateReputationTextProperty; }

    void OnRefresh() override;
    /// A pilot still watching a teammate leaves the room at once; otherwise the common return.
    void OnTapMenu() override;
    /// Before the battle is over, a tap on the background gives the battle back.
    void ClickMask();

private:
    Zarn::Property<std::string> _privateReputationTextProperty;
};

/// The limited-time activities' result page (63 to 65): the camps' score and the mode.
class PopPage_GameOverLimitActivity : public PopPage_GameOverVertical {
public:
    void OnRefresh() override;
};

/// Lt Gen Victor's result page: the mode, and what the stage adds to his chest.
class PopPage_GameOverLtGenVictor : public PopPage_GameOverVertical {
public:
    void OnRefresh() override;
};

} // namespace ZarnGUI
