#pragma once

#include "engine/base/value_list.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Camera;
}

namespace ZarnGUI {

/// The battle control layout editor: a mock of the HUD in which the player selects a control,
/// drags it and scales it with the slider. There is one layout per control mode (the on-screen
/// stick, or tilt). Saving writes every control's place and size into the local settings, which
/// the battle HUD reads when it places its controls; reset shows the built-in layout again
/// without storing it. Reached from the hangar's settings and, during a battle, from the control
/// page of the pause menu; closing it there returns to that page, the battle still paused.
class KeyPositionPage : public AbstractPage,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    static constexpr std::size_t kItemCount = 11;
    /// The controls in the editor's order; each is found by its name below the page.
    static constexpr std::array<std::string_view, kItemCount> kItemNames{
        "Joystick",  "ControlPadSpeedUp", "ControlPadSpeedDown", "Network",  "SpeedAndAltitude", "SpeedUp",
        "SpeedDown", "CannonBtn",         "MissileBtn",          "PauseBtn", "FightStatus"};
    static constexpr std::size_t kNetworkItem = 3;
    static_assert(kItemNames[kNetworkItem] == "Network");

    std::string SizeNum() const { return _privateSizeNumProperty.Value; }
    bool IsJoystick() const { return _privateIsJoystickProperty.Value; }
    bool IsShow() const { return _privateIsShowProperty.Value; }
    /// Over a battle, the flight panel's copy reads the HUD's own speed and height.
    bool HasReadouts() const { return _privateHasReadoutsProperty.Value; }
    std::int32_t Speed() const { return _privateSpeedProperty.Value; }
    std::int32_t Height() const { return _privateHeightProperty.Value; }

    void OnTapChangeType(engine::ValueList param);
    void SelectItem(engine::ValueList param);
    void OnValueChange();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnTapReset();
    void OnTapSeve();
    void OnTapClose() override;
    /// The two layout tabs.
    void OnTapStickLayout();
    void OnTapTiltLayout();

    void InitKeyPosition(bool isReset);
    void RecordKeyPosition();
    void CancelSelect();
    void DisplayPage();

    /// 1.15 on screens narrower than 1.45 : 1, where the controls are drawn larger.
    static float GetScreenToScale(float aspect);
    static bool AffectedByScreen(std::string_view name);
    /// The correction for a wide or narrow screen, in the editor.
    static engine::Vector2 GetItemRealOffset(std::string_view name, float aspect);
    float GetItemRealSize(std::string_view name) const;
    float GetJoystickRealSize() const { return screenSize * 1.1f; }
    int GetItemSize(std::string_view name) const;
    void SetItemSize(std::string_view name, int num);
    static bool IsNoTouch();
    engine::RectTransform* Item(std::size_t index) const;
    engine::RectTransform* SelectedItem() const { return lastSelectItem.Get(); }

    engine::Ref<engine::RectTransform> SelectBg;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::RectTransform> BKG;
    float minH = 0.0f, maxH = 0.0f, minL = 0.0f, maxL = 0.0f;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateSizeNumProperty;
    Zarn::BoolProperty _privateIsJoystickProperty;
    Zarn::BoolProperty _privateIsShowProperty;
    Zarn::BoolProperty _privateHasReadoutsProperty;
    Zarn::IntProperty _privateSpeedProperty;
    Zarn::IntProperty _privateHeightProperty;
    Zarn::Property<std::string> _privateCannonLeftAmountProperty;
    Zarn::Property<std::string> _privateMissileLeftAmountProperty;
    std::array<engine::Ref<engine::RectTransform>, kItemCount> items;
    /// Size percentages, in the editor's order of controls.
    std::array<int, kItemCount> _sizes{};
    engine::Rect selectScal;
    engine::Ref<engine::RectTransform> lastSelectItem;
    engine::Vector2 offset;
    float screenSize = 1.0f;
    int dragState = 0;

    static float Aspect();
    static int IndexOf(std::string_view name);
    void PlaceFrame(engine::RectTransform& item, float scale);
    void UpdateItemPosition(engine::Vector2 positionOnScreen, const engine::Camera* cam);
    void Release();
    engine::Routine ReleaseLater();
};

} // namespace ZarnGUI
