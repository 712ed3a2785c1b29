#pragma once

#include "game/battle/result/pop_page_game_over_horizontal.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// The result of a champions cup battle: the outcome, the score and the rewards with the cup
/// points won, the player's reputation, and, when the battle was decided by the planes' remaining
/// armour or by the pilots' performance, what decided it with both sides' shares. While the
/// series goes on (rounds 1 and 2) its button leads back to the series' room.
class PopPage_GameOverChampionsLeague : public PopPage_GameOverHorizontal {
public:
    static constexpr const char* kPageName = "PopPage_GameOverChampionsLeague";
    /// End causes of a battle decided at the time limit.
    static constexpr std::int32_t kCauseHp = 3;
    static constexpr std::int32_t kCausePerformance = 4;

    void OnRefresh() override;
    bool CanShowFailHelp() const override { return false; }
    void ClickMask();

    /// A remaining share written as a percentage, to a tenth, halves to even: 37.5%, 60%.
    static std::string Percent(float share);

    std::string ReputationText() const { return _privateReputationTextProperty.Value; }
    std::string DrawTips() const { return _privateDrawTipsProperty.Value; }
    std::string LeftHpDes() const { return _privateLeftHpDesProperty.Value; }
    std::string MyHp() const { return _privateMyHpProperty.Value; }
    std::string OtherHp() const { return _privateOtherHpProperty.Value; }

protected:
    void OnCreate() override;

private:
    void FitFrame();

    Zarn::Property<std::string> _privateReputationTextProperty;
    Zarn::Property<std::string> _privateDrawTipsProperty;
    Zarn::Property<std::string> _privateLeftHpDesProperty;
    Zarn::Property<std::string> _privateMyHpProperty;
    Zarn::Property<std::string> _privateOtherHpProperty;
    Zarn::BoolProperty _privateDecidedAtTimeProperty;
};

} // namespace ZarnGUI
