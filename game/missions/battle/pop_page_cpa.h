#pragma once

#include "game/missions/act_mode.h"
#include "game/missions/battle/battle_activity_page.h"

#include <cstdint>
#include <string>

namespace Zarn {
enum class PlaneCategory : std::int32_t;
} // namespace Zarn

namespace ZarnGUI {

/// One tier of the paid team activity ("actMode"): the time left in its window, the join for a
/// week's run (free while the day's free joins last), the plane of the tier's class, the teammate
/// of the pre-battle group with his ready flag, the fight, and the chest once the run reached a
/// limit or its window closed on it. A tier whose window closed is shown only to receive its
/// chest: the page leaves by itself otherwise.
class PopPage_CPA : public BattleActivityPage {
public:
    static constexpr const char* kPageName = "PopPage_CPA";
    static constexpr const char* kWinMark = "Mark_OneShot_WinCommonPayActivity";
    static constexpr const char* kLoseMark = "Mark_OneShot_LoseCommonPayActivity";

    /// The tier's plane class: C to S for the four tiers, none for anything else.
    static Zarn::PlaneCategory GetTargetPlaneCategory(Zarn::ActMode mode);

    std::string PlaneRequireTip() const { return _privatePlaneRequireTipProperty.Value; }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    std::string AvatarIcon() const { return _privateAvatarIconProperty.Value; }
    bool IsHomeowner() const { return _privateIsHomeownerProperty.Value; }
    std::int32_t PlayerState() const { return _privatePlayerStateProperty.Value; }
    std::string FightText() const { return _privateFightTextProperty.Value; }
    bool HasPrivilege() const { return _privateHasPrivilegeProperty.Value; }
    std::string FreeTip() const { return _privateFreeTipProperty.Value; }

    void Refresh();
    void OnTapInfo();
    void OnTapJoin();
    void OnTapFight();
    void OnTapChoosePlane();
    void OnTapReceive();
    void OnTapAvatar();
    void OnTapClose() override;
    void HideAllPopPage();
    void OnConfirmChoosePlane();

    Zarn::ActMode displayActMode = Zarn::ActMode::None;
    Zarn::ActMode activeActMode = Zarn::ActMode::None;
    bool fromInviteBubble = false;
    /// The automatic plane choice comes once for the page object.
    bool remindChoosePlane = false;
    std::string curChoosedPlane;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnRefresh() override;
    void OnDismiss(bool destroyed) override;
    void OnProfileUpdated() override;
    void OnFrame() override;
    void UpdatePerSec() override;

private:
    void CheckPlane(Zarn::PlaneCategory category);
    void ChagneFightBtn();
    void UpdateGroupInfo();
    void SetFreeTip();

    Zarn::Property<std::string> _privatePlaneRequireTipProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::Property<std::string> _privateAvatarIconProperty;
    Zarn::BoolProperty _privateIsHomeownerProperty;
    Zarn::IntProperty _privatePlayerStateProperty;
    Zarn::Property<std::string> _privateFightTextProperty;
    Zarn::BoolProperty _privateHasPrivilegeProperty;
    Zarn::Property<std::string> _privateFreeTipProperty;
};

} // namespace ZarnGUI
