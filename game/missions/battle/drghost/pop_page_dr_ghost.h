#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Dr Ghost's page on the campaign map: the best wave, the attacks left in the pool and the time
/// to the next, the fight, the chest a run left and the boards. A waiting chest holds the page:
/// no fight, no boards and no closing until it is received.
class PopPage_DrGhost : public AbstractPage {
public:
    /// What the page offers now.
    enum class PageState : std::int32_t { CanAttack = 0, NoAttackLeft = 1, ChestWaits = 2 };

    std::string TopIcon() const { return _privateTopIconProperty.Value; }
    std::string Des() const { return _privateDesProperty.Value; }
    std::string MaxWave() const { return _privateMaxWaveProperty.Value; }
    std::string LeftTimes() const { return _privateLeftTimesProperty.Value; }
    std::string Countdown() const { return _privateCountdownProperty.Value; }
    /// The pool is whole: nothing is on its way back, so there is no time to wait for.
    bool AttacksFull() const { return _privateAttacksFullProperty.Value; }
    std::string ChestStr() const { return _privateChestStrProperty.Value; }
    std::int32_t State() const { return _privateStateProperty.Value; }
    bool HideCloseBtn() const { return _privateHideCloseBtnProperty.Value; }

    /// The time to the next attack's return, or the word that the pool is full.
    static std::string CountdownText(std::int32_t rest, std::int32_t pool, std::int32_t seconds);

    void Refresh();
    void OnTapFight();
    void OnTapReceive();
    void OnTapOpenRank();
    void OnTapInfo();
    void OnTapClose() override;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnProfileUpdated() override;

private:
    Zarn::Property<std::string> _privateTopIconProperty;
    Zarn::Property<std::string> _privateDesProperty;
    Zarn::Property<std::string> _privateMaxWaveProperty;
    Zarn::Property<std::string> _privateLeftTimesProperty;
    Zarn::Property<std::string> _privateCountdownProperty;
    Zarn::Property<std::string> _privateChestStrProperty;
    Zarn::Property<std::int32_t> _privateStateProperty;
    Zarn::Property<bool> _privateHideCloseBtnProperty;
    Zarn::Property<bool> _privateCanFightProperty;
    Zarn::Property<bool> _privateCoolingProperty;
    Zarn::Property<bool> _privateAttacksFullProperty;
    Zarn::Property<bool> _privateChestWaitsProperty;
};

} // namespace ZarnGUI
