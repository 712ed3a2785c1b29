#pragma once

#include "engine/scene/routine.h"
#include "game/hangar/main/economy_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// The campaign map's base page: the player's plate and currencies over the map, and the way back
/// to the hangar. Each time it comes in it covers the map while it settles, waits for the capture
/// animation of a boss just beaten, and only then lets the player touch the map.
class MapUIPage : public AbstractPage {
public:
    /// False while the entry routine has not run to its end.
    static inline bool DelayOpenCPAPage = false;

    std::string Avatar() const { return _privateAvatarProperty.Value; }
    std::string UserAlias() const { return _privateUserAliasProperty.Value; }
    std::int32_t Level() const { return _privateLevelProperty.Value; }
    float ExpProgress() const { return _privateExpProgressProperty.Value; }
    Zarn::Collection<EconomyModel>& EconomyList() { return _privateEconomyList; }
    bool Unlocking() const { return _privateUnlockingProperty.Value; }
    /// Bit 0 VIP, bit 1 the season manual's privilege: how the name is drawn.
    std::int32_t AliasType() const { return _privateAliasTypeProperty.Value; }
    bool IsEntryRunning() const { return delayPopMsgRoutine.IsRunning(); }
    /// The star chest's stars as shown, and the count the star animation runs to (-1: none).
    std::int32_t CurNum() const { return _privateCurNumProperty.Value; }
    std::int32_t AnimNum() const { return _privateAnimNumProperty.Value; }
    bool IsAllReceived() const { return _privateIsAllReceivedProperty.Value; }
    /// The time until the next star chest, while every stage of this one is collected.
    std::string TimeStr() const { return _privateTimeStrProperty.Value; }
    bool IsShowKeyBonusTip() const { return _privateIsShowKeyBonusTipProperty.Value; }

    void ClickBack();
    void ClickChest();
    void OnTapKeyChest();
    /// The champions cup's page, while the cup's entry shows.
    void OnTapChampions();
    bool ChanmpiosVisable() const { return _privateChanmpiosVisableProperty.Value; }
    /// The daily task page's entry, once daily tasks are open to the player.
    bool TaskVisible() const { return _privateTaskVisibleProperty.Value; }
    void OnTapTask();
    /// The pilot academy's entry (game/missions/academy/main_page_academy.cpp).
    void OnTapPilotAcademy();
    /// The activity centre, on the activity shown last.
    void OnTapActivity();
    bool PilotVisible() const { return _privatePilotVisibleProperty.Value; }
    void OnTapExpTip();
    void OnTapTipExp();
    void RefreshProfile();
    void UnlockingChest();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;
    void OnFinishDismiss(bool destroyed) override;

private:
    engine::Routine DelayPopMsg();
    bool HasBlockFingerPage() const;
    bool CheckNewBossOpened();
    void CheckPlayStarAnim();
    engine::Routine PlayStarAnim();
    void KeyBonusTime();

    Zarn::Property<std::string> _privateAvatarProperty;
    Zarn::Property<std::string> _privateUserAliasProperty;
    Zarn::IntProperty _privateLevelProperty;
    Zarn::FloatProperty _privateExpProgressProperty;
    Zarn::Collection<EconomyModel> _privateEconomyList;
    Zarn::BoolProperty _privateUnlockingProperty;
    Zarn::IntProperty _privateAliasTypeProperty;
    Zarn::IntProperty _privateCurNumProperty;
    Zarn::IntProperty _privateAnimNumProperty{-1};
    Zarn::BoolProperty _privateIsAllReceivedProperty;
    Zarn::BoolProperty _privateChanmpiosVisableProperty;
    Zarn::BoolProperty _privateTaskVisibleProperty;
    Zarn::BoolProperty _privatePilotVisibleProperty;
    Zarn::Property<std::string> _privateTimeStrProperty;
    Zarn::BoolProperty _privateIsShowKeyBonusTipProperty;
    bool openFromInvite = false;
    engine::RoutineHandle delayPopMsgRoutine;
    engine::RoutineHandle _starAnim;
};

} // namespace ZarnGUI
