#pragma once

#include "engine/scene/routine.h"
#include "game/battle/modes/last_battle_info.h"
#include "game/hangar/main/economy_model.h"
#include "game/tutorial/story/dialog_text.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/page_param.h"

#include <functional>
#include <memory>
#include <optional>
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
    /// The Star Chest's stages whose gold waits to be taken, as its badge counts them; empty for none.
    std::string KeyBonusCount() const { return _privateKeyBonusCountProperty.Value; }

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
    /// The conversation after a defeat of Col Sato or Lt Gen Victor, once per defeat.
    bool CheckOfficerDefeated(const char* markKey, bool ltGenVictor);
    /// Dr Ghost's introduction, once the pilot's level opens him.
    bool CheckDrGhostOpened();
    static bool ShowMapStory(const std::vector<Zarn::DialogText>& lines, Zarn::FigureTextureEnum right,
                             std::function<void()> finish);
    /// The activity page to show back on the map: that of the last battle's mode, or of a reward
    /// waiting, with its parameter and the building the camera is put on.
    struct ActivityPageChoice {
        std::string page;
        std::shared_ptr<PageParam> param;
        std::string building;
    };
    static std::optional<ActivityPageChoice> ActivityPageAfterBattle(const Zarn::LastBattleInfo& last);
    void CheckPlayStarAnim();
    engine::Routine PlayStarAnim();
    void KeyBonusTime();
    /// Counts the stages waiting into the Star Chest's badge while its tip is shown.
    void ShowKeyBonusCount();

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
    Zarn::Property<std::string> _privateKeyBonusCountProperty;
    bool openFromInvite = false;
    engine::RoutineHandle delayPopMsgRoutine;
    engine::RoutineHandle _starAnim;
};

} // namespace ZarnGUI
