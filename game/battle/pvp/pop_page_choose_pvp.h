#pragma once

#include "engine/scene/task.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Where the player picks a versus battle, one, two or four a side. It shows the player's
/// standing in the medal league and whether a medal-stage reward waits, explains the modes still
/// locked, and starts matchmaking for the chosen one, after which the versus page takes over.
class PopPage_ChoosePvp : public AbstractPage {
public:
    static constexpr const char* kPageName = "PopPage_ChoosePvp";

    void Refresh();
    void RefreshRankInfo();
    void CalCanReceiveReward();
    void OnTapReceiveReward();
    void OnTapTipMedal();
    void OnTap1v1();
    void OnTap2v2();
    void OnTap4v4();

    static void OnTapVersus1V1() { EnterPvpGame(1); }
    static void OnTapVersus2V2() { EnterPvpGame(2); }
    static void OnTapVersus4V4() { EnterPvpGame(3); }
    /// Creates a group for the mode and matches it at once; the versus page follows it.
    static void EnterPvpGame(std::int32_t pvpMode);

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string BtnSprite_2v2() const { return _privateBtnSprite_2v2Property.Value; }
    std::string BtnSprite_4v4() const { return _privateBtnSprite_4v4Property.Value; }
    std::string LockedHint_2v2() const { return _privateLockedHint_2v2Property.Value; }
    std::string LockedHint_4v4() const { return _privateLockedHint_4v4Property.Value; }
    std::string RankIcon() const { return _privateRankIconProperty.Value; }
    std::string MilitaryStr() const { return _privateMilitaryStrProperty.Value; }
    std::string LeagueName() const { return _privateLeagueNameProperty.Value; }
    std::int32_t Medal() const { return _privateMedalProperty.Value; }
    bool HasMilitary() const { return _privateHasMilitaryProperty.Value; }
    bool CanReceiveReward() const { return _privateCanReceiveRewardProperty.Value; }

    std::int32_t CurrentStage = 0;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishDismiss(bool destroyed) override;

private:
    /// The lock page of a mode that the player's level does not open yet.
    static void ShowLock(std::int32_t limit, const char* introKey);

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateBtnSprite_2v2Property;
    Zarn::Property<std::string> _privateBtnSprite_4v4Property;
    Zarn::Property<std::string> _privateLockedHint_2v2Property;
    Zarn::Property<std::string> _privateLockedHint_4v4Property;
    Zarn::Property<std::string> _privateRankIconProperty;
    Zarn::Property<std::string> _privateMilitaryStrProperty;
    Zarn::Property<std::string> _privateLeagueNameProperty;
    Zarn::IntProperty _privateMedalProperty;
    Zarn::BoolProperty _privateHasMilitaryProperty;
    Zarn::BoolProperty _privateCanReceiveRewardProperty;
};

} // namespace ZarnGUI
