#pragma once

#include "engine/base/value_list.h"
#include "engine/math/vector.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "game/hangar/info/attr_progress_model.h"
#include "game/hangar/main/economy_model.h"
#include "game/hangar/main/idx_dot_model.h"
#include "game/hangar/main/plane_category_model.h"
#include "game/hangar/main/plane_state.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/season/ladder/main_medal_ladder_context.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class TapGesture;
} // namespace engine

namespace ZarnGUI {

/// The hangar's hub page, over the 3D carousel: the player bar and currencies, the category tabs
/// and index dots, the shown plane's names, class, type, score, state, price and attribute gains,
/// the active weapons, and the entries to the other features. The carousel announces every plane
/// it shows and the page follows; the tabs, dots and arrows ask the carousel to switch.
class MainPage : public AbstractPage {
public:
    /// The plane the page shows; the close-up refocuses the carousel on it when it ends.
    std::string CurrentPlane;
    Zarn::PlaneCategory CurCategoryIndex = Zarn::PlaneCategory::C;
    /// The weapon last announced as new, for the weapon page to preselect.
    static inline std::optional<std::string> NewWeaponCode;

    engine::Ref<engine::Transform> missileTrans;
    engine::Ref<engine::Transform> cannonTrans;
    engine::Ref<MainMedalLadderContext> medalLadder;
    /// The price button with its notes stacked above it; the ladder stands over the notes.
    engine::Ref<engine::RectTransform> buyNotes;

    // The player bar.
    std::string UserAlias() const { return _privateUserAliasProperty.Value; }
    std::int32_t Level() const { return _privateLevelProperty.Value; }
    float ExpProgress() const { return _privateExpProgressProperty.Value; }
    Zarn::Collection<EconomyModel>& EconomyList() { return _privateEconomyList; }
    bool ShowMaintain() const { return _privateShowMaintainProperty.Value; }
    std::string MaintainLeftTime() const { return _privateMaintainLeftTimeProperty.Value; }

    // The shown plane.
    std::string CurrentPlaneName() const { return _privateCurrentPlaneNameProperty.Value; }
    std::string CurrentPlaneShortName() const { return _privateCurrentPlaneShortNameProperty.Value; }
    std::string CurPlaneClass() const { return _privateCurPlaneClassProperty.Value; }
    std::string CurPlaneType() const { return _privateCurPlaneTypeProperty.Value; }
    std::string CurPlaneScore() const { return _privateCurPlaneScoreProperty.Value; }
    engine::Color ClassTextColor() const { return _privateClassTextColorProperty.Value; }
    std::int32_t CurPlaneState() const { return _privateCurPlaneStateProperty.Value; }
    std::string PlaneLockCondition() const { return _privatePlaneLockConditionProperty.Value; }
    /// The locked box offers the featured plane's free trial, the page's main action, now.
    bool PlaneTrialOpen() const { return _privatePlaneTrialOpenProperty.Value; }
    std::int32_t CostVal() const { return _privateCostValProperty.Value; }
    std::string CostIcon() const { return _privateCostIconProperty.Value; }
    /// The price is in gold (else in gems).
    bool CostIsGold() const { return _privateCostIsGoldProperty.Value; }
    bool MoneyEnough() const { return _privateMoneyEnoughProperty.Value; }
    bool NewUnlockPlane() const { return _privateNewUnlockPlaneProperty.Value; }
    bool IsThemePlane() const { return _privateIsThemePlaneProperty.Value; }
    std::string ThemePlaneTip() const { return _privateThemePlaneTipProperty.Value; }
    std::string ThemePlaneTime() const { return _privateThemePlaneTimeProperty.Value; }
    Zarn::Collection<PlaneCategoryModel>& PlaneCategoryList() { return _privatePlaneCategoryList; }
    Zarn::Collection<IdxDotModel>& PageIdxDots() { return _privatePageIdxDots; }
    Zarn::Collection<AttrProgressModel>& AttrList() { return _privateAttrList; }
    /// The plane differs from a standard plane somewhere; a standard plane's list says so instead.
    bool HasGains() const { return _privateHasGainsProperty.Value; }
    engine::Vector2 PrePlanePos() const { return _privatePrePlanePosProperty.Value; }
    engine::Vector2 NextPlanePos() const { return _privateNextPlanePosProperty.Value; }
    float BubbleAlpha() const { return _privateBubbleAlphaProperty.Value; }
    std::string MissileNum() const { return _privateMissileNumProperty.Value; }
    std::string CannonNum() const { return _privateCannonNumProperty.Value; }
    std::string MissileName() const { return _privateMissileNameProperty.Value; }
    std::string CannonName() const { return _privateCannonNameProperty.Value; }
    bool MissileAdvance() const { return _privateMissileAdvanceProperty.Value; }
    bool CannonAdvance() const { return _privateCannonAdvanceProperty.Value; }
    std::int32_t CurrentDotIdx() const { return currentDotIdx; }

    void Refresh();
    void SetPlaneAndCategoryAndState(const std::string& planeName);
    PlaneState GetPlaneState(const std::string& planeName);
    void RefreshWeapon();
    /// Remembers the cannons and missiles owned now, so that none of them is announced as new.
    void RefreshOwnWeapons();
    /// Announces the first weapon owned since the last check in a bubble under its entry, a missile
    /// before a cannon, and remembers it as `NewWeaponCode`.
    void CheckNewWeapons();
    /// The weapon page on the tab the argument names (1 missiles, 2 cannons, 3 premiums).
    void ClickWeapon(const engine::ValueList& param);
    void OnTapMissile() { ClickWeapon(engine::ValueList{engine::Value(1)}); }
    void OnTapCannon() { ClickWeapon(engine::ValueList{engine::Value(2)}); }
    void RefreshAttr();
    void RefreshDots();
    void RefreshPlaneCategory();
    void RefreshSubscript();
    void RefreshNewUnlockPlaneFlag();
    void CheckCategoryBubble();
    /// The categories shown as tabs: those before the first one without planes, all twelve when
    /// every one has planes.
    std::int32_t GetCategoryCount() const;
    /// The arrows: the first argument is the step (-1 back, 1 on).
    void SwitchPlane(engine::ValueList param);
    void SwitchPrePlane();
    void SwitchNextPlane();
    void ChangeFocusPlane(std::int32_t idx);

    // Entries.
    void OnTapPlaneInfo();
    /// Opens or closes the panel of every attribute value of the shown plane.
    void OnTapPlaneDetail();
    /// Opens the refit page on its technology tab.
    void OnTapAlteration();
    void OnTapSetting();
    void OnTapSocial();
    /// The player's own information, from the avatar on the player plate.
    void OnTapProfile();
    void OnTapMail();
    /// The leaderboards, on the top teams when the team season reward waits and no medal reward does.
    void OnTapRank();
    void ShowBuyPlanePage();
    /// The featured-plane bubble of the plane on show, from its featured label.
    void ShowThemePlaneBubble();
    void ShowPlaneLockedPage();
    void OnTapCamera();
    void OnTapMap();
    /// The champions cup's page, while the cup's entry shows.
    void OnTapChampions();
    bool ChanmpiosVisable() const { return _privateChanmpiosVisableProperty.Value; }
    /// The pilot academy's entry (game/missions/academy/main_page_academy.cpp).
    void OnTapPilotAcademy();
    /// The activity centre, on the activity shown last.
    void OnTapActivity();
    bool PilotVisible() const { return _privatePilotVisibleProperty.Value; }
    bool ReturnVisible() const { return _privateReturnVisibleProperty.Value; }
    void OnTapReturnActivity();
    /// The versus battles: the mode choice, once one-a-side is open and reputation allows.
    void ShowChoosePvpPage();
    /// The chest slots page.
    void OnTapChest();
    void OnTapTask();
    /// The daily task page's entry, once daily tasks are open to the player.
    bool TaskVisible() const { return _privateTaskVisibleProperty.Value; }
    /// Some chest's unlock timer is running.
    bool Unlocking() const { return _privateUnlockingProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;

private:
    /// Stands the medal ladder over the price notes that show, so they never run under it.
    void LiftLadderOverNotes();
    void OnChangePlane(std::string code);
    void OnDoubleTapEvt(engine::TapGesture& gesture);
    void OnCategorySelected(std::shared_ptr<Zarn::ItemContext> item);
    void OnDotSelected(std::shared_ptr<Zarn::ItemContext> item);
    void MaintainNotify(std::int64_t seconds);
    void InvokePerSec();
    void RefreshChampionsEntry();
    void RefreshPilotAcademyEntry();
    /// The return-player event's entry, shown while the event runs.
    void RefreshReturnEntry();
    void ShowThemePlaneTime();
    void SetPlaneLockCondition(const std::string& planeCode, bool buyableEarly);
    engine::Routine ScaleDotAnim(std::shared_ptr<IdxDotModel> dot);
    void ShowNewWeaponBubble(engine::Transform* anchor, engine::Vector2 anchorOffset);
    void CheckNewWeaponsListener();
    engine::Routine CheckNewWeaponsUntil();

    Zarn::Property<std::string> _privateUserAliasProperty;
    Zarn::Property<std::string> _privateAvatarProperty;
    Zarn::IntProperty _privateLevelProperty;
    Zarn::FloatProperty _privateExpProgressProperty;
    Zarn::Collection<EconomyModel> _privateEconomyList;
    Zarn::BoolProperty _privateTaskVisibleProperty;
    Zarn::BoolProperty _privateShowMaintainProperty;
    Zarn::BoolProperty _privateUnlockingProperty;
    Zarn::BoolProperty _privateChanmpiosVisableProperty;
    Zarn::BoolProperty _privatePilotVisibleProperty;
    Zarn::BoolProperty _privateReturnVisibleProperty;
    Zarn::Property<std::string> _privateMaintainLeftTimeProperty;
    Zarn::Property<std::string> _privateCurrentPlaneNameProperty;
    Zarn::Property<std::string> _privateCurrentPlaneShortNameProperty;
    Zarn::Property<std::string> _privateCurPlaneClassProperty;
    Zarn::Property<std::string> _privateCurPlaneTypeProperty;
    Zarn::Property<std::string> _privateCurPlaneScoreProperty;
    Zarn::ColorProperty _privateClassTextColorProperty;
    Zarn::IntProperty _privateCurPlaneStateProperty;
    Zarn::Property<std::string> _privatePlaneLockConditionProperty;
    Zarn::BoolProperty _privatePlaneTrialOpenProperty;
    Zarn::IntProperty _privateCostValProperty;
    Zarn::Property<std::string> _privateCostIconProperty;
    Zarn::BoolProperty _privateCostIsGoldProperty;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
    Zarn::BoolProperty _privateNewUnlockPlaneProperty;
    Zarn::BoolProperty _privateIsThemePlaneProperty;
    Zarn::Property<std::string> _privateThemePlaneTipProperty;
    Zarn::Property<std::string> _privateThemePlaneTimeProperty;
    Zarn::Collection<PlaneCategoryModel> _privatePlaneCategoryList;
    Zarn::Collection<IdxDotModel> _privatePageIdxDots;
    Zarn::Collection<AttrProgressModel> _privateAttrList;
    Zarn::BoolProperty _privateHasGainsProperty{true};
    Zarn::Vector2Property _privatePrePlanePosProperty;
    Zarn::Vector2Property _privateNextPlanePosProperty;
    Zarn::FloatProperty _privateBubbleAlphaProperty;
    Zarn::Property<std::string> _privateMissileNumProperty;
    Zarn::Property<std::string> _privateCannonNumProperty;
    Zarn::Property<std::string> _privateMissileNameProperty;
    Zarn::Property<std::string> _privateCannonNameProperty;
    Zarn::BoolProperty _privateMissileAdvanceProperty;
    Zarn::BoolProperty _privateCannonAdvanceProperty;

    std::vector<std::string> _categoryPlanes;
    std::vector<std::string> _ownCannons;
    std::vector<std::string> _ownMissiles;
    std::int32_t currentDotIdx = 0;
    std::int32_t _lastThemeStatus = 0;
    bool _themeCountdown = false;
    /// Whether the page's message listeners are in, from its bring-in to its dismissal.
    bool _listening = false;
    double _maintainSeconds = -1.0;
    float _secondTimer = 0.0f;
    /// A time-limited avatar runs: the owned avatars are asked for again once it runs out.
    bool _pollAvatars = false;
    float _bubbleTarget = 0.0f;
    /// Where the template puts the ladder, over the button alone.
    std::optional<float> _ladderBaseY;
    bool _bubbleMade = false;
    engine::RoutineHandle _dotAnim;
    engine::RoutineHandle _newWeaponCheck;
};

} // namespace ZarnGUI
