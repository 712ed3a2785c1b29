#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/binding/view_component_context.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {
struct BaseEventData;
} // namespace engine

namespace ZarnGUI {

/// What a tip card of the main page is about.
enum class ScrollTipMode : std::int32_t {
    None = 0,
    SeasonManual = 1,
    Sign = 2,
    Newbie = 3,
    OptionalGift = 4,
    FestivalPlane = 5,
    Challenge = 6,
    NewbieEquip = 7,
    Equip = 8,
    ZarnGameRecommend = 9,
};

/// The card template of a mode; empty for None.
std::string ScrollTipTemplate(ScrollTipMode mode);

/// One tip card: its picture, title, line and countdown, filled for its mode.
class MainPage_ScrollTip_Model : public ViewComponentContext {
public:
    const std::string& LockTip() const { return _privateLockTipProperty.Value; }
    const std::string& Title() const { return _privateTitleProperty.Value; }
    const std::string& Scale() const { return _privateScaleProperty.Value; }
    const std::string& Tip() const { return _privateTipProperty.Value; }
    const std::string& LeftTime() const { return _privateLeftTimeProperty.Value; }
    const std::string& PlaneIcon() const { return _privatePlaneIconProperty.Value; }
    const std::string& BgIcon() const { return _privateBgIconProperty.Value; }
    bool IsLock() const { return _privateIsLockProperty.Value; }
    bool IsSpecialSeason() const { return _privateIsSpecialSeasonProperty.Value; }
    std::int32_t Level() const { return _privateLevelProperty.Value; }
    /// The season shown (bound as "Id").
    std::int32_t SeasonShown() const { return _privateIdProperty.Value; }
    std::int32_t Score() const { return _privateScoreProperty.Value; }
    std::int32_t NeedScore() const { return _privateNeedScoreProperty.Value; }
    float Progress() const { return _privateProgressProperty.Value; }
    ScrollTipMode Mode() const { return _mode; }

    /// Fills the card for the mode, then runs its once-a-second step once.
    void Refresh(ScrollTipMode mode);
    /// The countdown; true when the tip has run out and the list should be rebuilt.
    bool RefreshPerSec();
    /// The cross-promotion card's own button.
    void OnTapDownload();

private:
    void RefreshSeasonManual();
    void RefreshChallenge();

    Zarn::Property<std::string> _privateLockTipProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateScaleProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::Property<std::string> _privatePlaneIconProperty;
    Zarn::Property<std::string> _privateBgIconProperty;
    Zarn::BoolProperty _privateIsLockProperty;
    Zarn::BoolProperty _privateIsSpecialSeasonProperty;
    Zarn::IntProperty _privateLevelProperty;
    Zarn::IntProperty _privateIdProperty;
    Zarn::IntProperty _privateScoreProperty;
    Zarn::IntProperty _privateNeedScoreProperty;
    Zarn::FloatProperty _privateProgressProperty;
    std::int32_t _season = 0;
    ScrollTipMode _mode = ScrollTipMode::None;
};

/// One dot of the tip panel, one per tip: which tip it is and its card.
class MainTipDotItem : public Zarn::ItemContext {
public:
    bool IsSelected() const { return _privateIsSelectedProperty.Value; }
    void SetIsSelected(bool value) { _privateIsSelectedProperty.SetValue(value); }
    ScrollTipMode Mode = ScrollTipMode::None;

    MainPage_ScrollTip_Model* Model() const { return _model.Get(); }
    /// A different card hides the one held before.
    void SetModel(MainPage_ScrollTip_Model* model);
    void Init(ScrollTipMode mode) { Mode = mode; }
    void RefreshModel();

private:
    Zarn::BoolProperty _privateIsSelectedProperty;
    engine::Ref<MainPage_ScrollTip_Model> _model;
};

/// The foldable tip panel of the main page: one card at a time about something the player can do
/// now, a dot per tip, an advance by itself every nine seconds, left and right swipes, and a tap
/// that opens the card's feature. The main page rebuilds the list and steps the panel each second.
class MainPage_ScrollTip : public ViewComponentContext {
public:
    static constexpr std::int32_t interval = 10;

    // Set in the template.
    engine::Vector2 maintainPos{33.0f, -4.0f};
    engine::Vector2 noMaintainPos{33.0f, 92.0f};
    engine::Vector2 FoldSize{141.0f, 110.0f};
    engine::Vector2 UnfoldSize{424.0f, 183.0f};
    engine::Vector2 SquareUnfoldSize{378.0f, 183.0f};
    float swipeUIThreshold = 80.0f;
    engine::Ref<engine::Transform> bubbleTrans;
    engine::Ref<engine::Transform> modelParent;

    /// -1 advances at the next second.
    std::int32_t switchSec = -1;

    bool Folded() const { return _privateFoldedProperty.Value; }
    engine::Vector2 DisplaySize() const { return _privateDisplaySizeProperty.Value; }
    engine::Vector2 DisplayPos() const { return _privateDisplayPosProperty.Value; }
    const std::string& FoldIcon() const { return _privateFoldIconProperty.Value; }
    const std::string& MarkKey() const { return _privateMarkKeyProperty.Value; }
    bool HideDots() const { return _privateHideDotsProperty.Value; }
    Zarn::Collection<MainTipDotItem>& DotList() { return _privateDotList; }
    /// The tip shown, None when there is none.
    ScrollTipMode SelectedMode() const;
    std::int32_t SelectedIndex() const;
    /// The new season's bubble hangs beside the panel.
    bool NewSeasonBubbleShown() const;
    std::int32_t DotCount() const { return _privateDotList.Count(); }
    /// The tip at a position, None outside the list.
    ScrollTipMode ModeAt(std::int32_t index) const;

    /// Rebuilds the tip list.
    void Refresh();
    /// The once-a-second step, with whether the maintenance notice shows.
    void RefreshPerSec(bool maintaining);

    void OnTapEnter();
    void OnTapExpand();
    void OnTapFold();
    void OnSwipeBegin(engine::BaseEventData* eventData);
    void OnSwipeEnd(engine::BaseEventData* eventData);
    void OnDotItemSelect(std::shared_ptr<Zarn::ItemContext> item);
    /// A swipe of that many UI units across and that movement: 1 the next tip, -1 the previous
    /// one, 0 none (too short, or more up or down than across).
    static std::int32_t SwipeStep(engine::Vector2 move, float uiScale, float threshold);

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;

private:
    void SetFolded(bool folded);
    void SelectAt(std::int32_t index);
    MainPage_ScrollTip_Model* GetModel(ScrollTipMode mode);
    void PlaceTip(std::int32_t& placed, ScrollTipMode mode);
    void CheckNewSeasonBubble();
    void HideBubble(bool record);
    void ApplyRect();
    void HookSwipes();

    Zarn::BoolProperty _privateFoldedProperty;
    Zarn::Vector2Property _privateDisplaySizeProperty;
    Zarn::Vector2Property _privateDisplayPosProperty;
    Zarn::Property<std::string> _privateFoldIconProperty;
    Zarn::Property<std::string> _privateMarkKeyProperty;
    Zarn::BoolProperty _privateHideDotsProperty;
    Zarn::Collection<MainTipDotItem> _privateDotList;

    std::int32_t _season = 0;
    std::int32_t dotNum = -1;
    std::map<ScrollTipMode, engine::Ref<MainPage_ScrollTip_Model>> _models;
    std::shared_ptr<MainTipDotItem> _selected;
    engine::Vector2 _swipeStart;
    engine::Vector2 _swipeEnd;
    bool isSwipe = false;
    bool _subscribed = false;
    bool _swipeHooked = false;
};

} // namespace ZarnGUI
