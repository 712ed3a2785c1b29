#pragma once

#include "engine/scene/routine.h"
#include "game/battle/result/bound_item.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>
#include <vector>

namespace Zarn {
class TweenGameResultRewardItem;
}

namespace ZarnGUI {

/// The base of the result pages: the outcome, the hints for a lost battle, the rewards revealed
/// one after another, and the return to the hangar once the game-over flow has posted the result.
class PopPage_GameOverPage : public AbstractPage {
public:
    static constexpr float kRevealDelay = 0.2f;
    static constexpr float kReturnWait = 1.5f;
    /// How long the reveal waits for the server's answer to an offline result posted as the page
    /// came up; an answer after that joins the row late.
    static constexpr float kAnswerWait = 3.0f;

    /// One hint of a lost battle: its icon, its title's text key and its explanation's.
    struct FailHint {
        const char* icon;
        const char* label;
        const char* message;
    };
    /// The hints that fit what lost the battle: a crash is about height, a shot-down plane about
    /// missiles and weapons, a clock run out about killing faster; a battle given up has none.
    static std::vector<FailHint> FailHints(bool crashed, Zarn::FightStatusDataMgr::LossCause cause);

    bool IsAnimationFinished() const { return _isAnimationFinished; }
    void SetIsAnimationFinished(bool value) { _isAnimationFinished = value; }

    bool ResultVisible() const { return _privateResultVisibleProperty.Value; }
    bool VictoryVisible() const { return _privateVictoryVisibleProperty.Value; }
    std::string Result() const { return _privateResultProperty.Value; }
    engine::Color ResultColor() const { return _privateResultColorProperty.Value; }
    std::string Score() const { return _privateScoreProperty.Value; }
    std::string SubTitle() const { return _privateSubTitleProperty.Value; }
    std::string BoundsTip() const { return _privateBoundsTipProperty.Value; }
    bool ShowHelp() const { return _privateShowHelpProperty.Value; }
    std::string MenuBtnTxt() const { return _privateMenuBtnTxtProperty.Value; }
    Zarn::Collection<BoundItem>& Bounds() { return _privateBounds; }
    // The bound properties, reached by the page templates of the derived pages.
    Zarn::BoolProperty& ResultVisibleProperty() { return _privateResultVisibleProperty; }
    Zarn::BoolProperty& VictoryVisibleProperty() { return _privateVictoryVisibleProperty; }
    Zarn::Property<std::string>& ResultProperty() { return _privateResultProperty; }
    Zarn::ColorProperty& ResultColorProperty() { return _privateResultColorProperty; }
    Zarn::Property<std::string>& ScoreProperty() { return _privateScoreProperty; }
    Zarn::Property<std::string>& SubTitleProperty() { return _privateSubTitleProperty; }
    Zarn::Property<std::string>& BoundsTipProperty() { return _privateBoundsTipProperty; }
    Zarn::BoolProperty& ShowHelpProperty() { return _privateShowHelpProperty; }
    Zarn::Property<std::string>& MenuBtnTxtProperty() { return _privateMenuBtnTxtProperty; }
    Zarn::Collection<FailHelpContext>& FailHelpList() { return _privateFailHelpList; }

    void OnRefresh() override;
    virtual void OnTapMenu();
    virtual bool CanShowFailHelp() const = 0;
    void FinishAnimation();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    /// The battle is over: the manager exists and its battle has finished.
    static bool IsBattleOver();
    /// Reveals the reward at `index` of a row filled again after the reveal, once its view is
    /// there; the others are shown as they end.
    void RevealLate(int index);
    /// The reveal has taken the row's views and shows them one after another, or has ended.
    bool RevealStarted() const { return _revealStarted; }

private:
    bool _menuEnabled = true;
    bool _isAnimationFinished = false;
    bool _revealStarted = false;
    std::vector<Zarn::TweenGameResultRewardItem*> _animators;

    Zarn::BoolProperty _privateResultVisibleProperty;
    Zarn::BoolProperty _privateVictoryVisibleProperty;
    Zarn::Property<std::string> _privateResultProperty;
    Zarn::ColorProperty _privateResultColorProperty;
    Zarn::Property<std::string> _privateScoreProperty;
    Zarn::Property<std::string> _privateSubTitleProperty;
    Zarn::Property<std::string> _privateBoundsTipProperty;
    Zarn::BoolProperty _privateShowHelpProperty;
    Zarn::Property<std::string> _privateMenuBtnTxtProperty;
    Zarn::Collection<BoundItem> _privateBounds;
    Zarn::Collection<FailHelpContext> _privateFailHelpList;

    engine::Routine Reveal();
    engine::Routine RevealOne(int index);
    engine::Routine ReturnToHangar();
};

} // namespace ZarnGUI
