/*
 * Draws each control from its stored place and scale, lets the player change them, and turns the
 * result back into stored values. OnBringIn measures the screen and goes through OnTapChangeType
 * to DisplayPage, which places the controls and selects one. From then on the slider and the drag
 * act on lastSelectItem alone, and the frame follows it. Edits live in the controls' transforms
 * until RecordKeyPosition reads them back. It undoes exactly the factor and offset that
 * InitKeyPosition applied, so the two must be changed together.
 */
#include "game/battle/hud/layout/key_position_page.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/battle/hud/hud_page.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/core/base/messenger.h"
#include "game/core/scene/transform_helper.h"
#include "game/core/time/time_ex.h"
#include "game/data/local/local_settings.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/startup/scenes/level_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

#include <fmt/core.h>

#include <cmath>

namespace ZarnGUI {

namespace {

constexpr std::array<std::string_view, 4> kLeftItems{"Joystick", "ControlPadSpeedUp", "ControlPadSpeedDown",
                                                     "FightStatus"};

bool IsLeft(std::string_view name) {
    return std::find(kLeftItems.begin(), kLeftItems.end(), name) != kLeftItems.end();
}

bool InHangar() {
    return engine::SceneManager::GetSceneByName(Zarn::LevelManager::kHangarScene).IsLoaded();
}

std::shared_ptr<Zarn::LocalSettings> Settings() {
    return Zarn::ProfileMgr::LocalSettings();
}

} // namespace

float KeyPositionPage::Aspect() {
    // A window without height counts as square, which avoids a division by zero and puts it among
    // the narrow screens.
    return engine::Screen::height > 0 ? static_cast<float>(engine::Screen::width) / engine::Screen::height : 1.0f;
}

float KeyPositionPage::GetScreenToScale(float aspect) {
    return aspect < 1.45f ? 1.15f : 1.0f;
}

bool KeyPositionPage::AffectedByScreen(std::string_view name) {
    return name != "Network" && name != "SpeedAndAltitude" && name != "PauseBtn" && name != "FightStatus";
}

// The shift is in stored units, before the control's size factor. At 4 : 3 the affected controls
// go down by 80, at 16 : 9 they stay, and from 1.9 on they move in by 105, right for those of
// kLeftItems and left for the others.
engine::Vector2 KeyPositionPage::GetItemRealOffset(std::string_view name, float aspect) {
    if (!AffectedByScreen(name))
        return {0.0f, 0.0f};
    if (aspect < 1.45f)
        return {0.0f, -80.0f};
    if (aspect < 1.9f)
        return {0.0f, 0.0f};
    return {IsLeft(name) ? 105.0f : -105.0f, 0.0f};
}

// The factor between a stored scale and the one drawn. On a narrow screen, where screenSize is
// 1.15, the stick gets 1.32 * 1.15 = 1.518 and "SpeedUp" 1.265, while "Network" keeps 1.1 on every
// screen.
float KeyPositionPage::GetItemRealSize(std::string_view name) const {
    return (name == "Joystick" ? 1.32f : 1.1f) * (AffectedByScreen(name) ? screenSize : 1.0f);
}

// Gives -1 for an unknown name, which GetItemSize answers with 0 and SetItemSize ignores.
int KeyPositionPage::IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < kItemCount; ++i) {
        if (kItemNames[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

int KeyPositionPage::GetItemSize(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? 0 : _sizes[static_cast<std::size_t>(index)];
}

void KeyPositionPage::SetItemSize(std::string_view name, int num) {
    if (const int index = IndexOf(name); index >= 0)
        _sizes[static_cast<std::size_t>(index)] = num;
}

bool KeyPositionPage::IsNoTouch() {
    return engine::Input::Main().TouchCount() < 1;
}

engine::RectTransform* KeyPositionPage::Item(std::size_t index) const {
    return index < kItemCount ? items[index].Get() : nullptr;
}

void KeyPositionPage::OnCreate() {
    // The index ties items, kItemNames and _sizes together, so all three must keep one order. A
    // control that isn't found leaves an empty reference, which the loops over the items skip.
    for (std::size_t i = 0; i < kItemCount; ++i) {
        engine::Transform* found = ::TransformHelper::FindChild(GetTransform(), kItemNames[i]);
        items[i] = found != nullptr ? found->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        // A tap on a control selects it.
        if (engine::Button* button = found != nullptr ? found->GetGameObject().GetComponent<engine::Button>() : nullptr)
            button->OnClick().Add([this, i] { SelectItem(engine::ValueList{static_cast<std::int32_t>(i)}); });
    }
    if (slider)
        slider->OnValueChanged().Add([this](float) { OnValueChange(); });
    screenSize = GetScreenToScale(Aspect());
}

void KeyPositionPage::OnBringIn() {
    // Again here: a desktop window may have changed its shape since the page was made.
    screenSize = GetScreenToScale(Aspect());
    // The whole screen in pixels: the limits to which UpdateItemPosition clamps a drag.
    minL = 0.0f;
    maxL = static_cast<float>(engine::Screen::width);
    minH = 0.0f;
    maxH = static_cast<float>(engine::Screen::height);
    // The paused battle shows through in battle; the hangar gets the editor's own backdrop.
    if (BKG)
        BKG->GetGameObject().SetActive(InHangar());
    // An offline battle has no round trip to show, so its editor has none to place either.
    if (engine::RectTransform* network = items[kNetworkItem].Get())
        network->GetGameObject().SetActive(InHangar() || Zarn::BattleContext::IsOnlineGame());
    // Over a battle the flight panel's copy shows what the HUD shows beneath; the hangar has no
    // flight to read, and the copy names its readouts only.
    auto* hud = dynamic_cast<Zarn::HUDPage*>(PageMgr::GetExistedPage(Zarn::HUDPage::kPageName));
    // True only when the HUD page was found, so the two reads of hud below never go through a null
    // pointer.
    const bool readouts = !InHangar() && hud != nullptr;
    _privateHasReadoutsProperty.SetValue(readouts);
    _privateSpeedProperty.SetValue(readouts ? hud->Speed() : 0);
    _privateHeightProperty.SetValue(readouts ? hud->Height() : 0);
    const auto profile = Zarn::ProfileMgr::LocalUserProfile();
    // The stored mode goes through the tab's own handler, 0 for the stick and 1 for tilt, so
    // opening the page and tapping a tab draw it the same way. Without a profile it opens on tilt.
    OnTapChangeType(engine::ValueList{static_cast<std::int32_t>(profile && profile->IsControlPad() ? 0 : 1)});
}

void KeyPositionPage::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    // 0 stands for no size known, and makes SelectItem fall back on the stored scale.
    _sizes.fill(0);
    Param.Clear();
    dragState = 0;
}

// The mode is written to the settings at once, not on saving, and before DisplayPage, which reads
// it back. An empty list counts as the stick. As DisplayPage places everything from the settings
// again, moves that weren't saved are dropped by a change of tab.
void KeyPositionPage::OnTapChangeType(engine::ValueList param) {
    const bool stick = param.Count() == 0 || param[0].ToInt32() == 0;
    if (const auto settings = Settings())
        settings->SetIsControlPad(stick);
    Zarn::GameAnalysis::GA_CustomOperation(stick);
    DisplayPage();
}

void KeyPositionPage::OnTapStickLayout() {
    OnTapChangeType(engine::ValueList{0});
}

void KeyPositionPage::OnTapTiltLayout() {
    OnTapChangeType(engine::ValueList{1});
}

void KeyPositionPage::DisplayPage() {
    _privateCannonLeftAmountProperty.SetValue("");
    _privateMissileLeftAmountProperty.SetValue("");
    const auto settings = Settings();
    const bool stick = settings && settings->IsControlPad();
    _privateIsJoystickProperty.SetValue(stick);
    InitKeyPosition(false);
    // Must follow InitKeyPosition, which ends by clearing the selection. Index 0 is "Joystick" and
    // 1 is "ControlPadSpeedUp".
    SelectItem(engine::ValueList{stick ? 0 : 1});
    dragState = 0;
}

void KeyPositionPage::InitKeyPosition(bool isReset) {
    const auto settings = Settings();
    const float aspect = Aspect();
    for (std::size_t i = 0; i < kItemCount; ++i) {
        engine::RectTransform* item = items[i].Get();
        if (item == nullptr)
            continue;
        const std::string_view name = kItemNames[i];
        engine::Vector2 p{0.0f, 0.0f};
        float s = 1.0f;
        if (settings)
            settings->GetKeyPositionInfo(name, p, s, isReset, false);
        // The place on the page is the stored place plus the screen's offset, times the size
        // factor. With r 1.265 and an offset of (0, -80), a stored (-200, 300) is drawn at (-253,
        // 278.3).
        const float r = GetItemRealSize(name);
        const engine::Vector2 o = GetItemRealOffset(name, aspect);
        // The stick's larger factor applies to its place only. Its offset is scaled by
        // GetJoystickRealSize, the factor of the other affected controls, so a wide screen moves
        // them all in by the same 115.5 units.
        item->SetAnchoredPosition(name == "Joystick" ? p * r + o * GetJoystickRealSize() : (p + o) * r);
        item->GetTransform().SetLocalScale({s * r, s * r, s * r});
        // The small addition guards the floor against float error: a product of 114.9999 counts as
        // 115 percent, not 114.
        _sizes[i] = static_cast<int>(std::floor(s * 100.0f + 1e-3f));
    }
    CancelSelect();
}

void KeyPositionPage::CancelSelect() {
    lastSelectItem = nullptr;
    _privateIsShowProperty.SetValue(false);
}

void KeyPositionPage::PlaceFrame(engine::RectTransform& item, float scale) {
    if (!SelectBg)
        return;
    // Round the control whatever point of it the layout places: the chip and the ping stand off
    // their corners from theirs.
    SelectBg->SetPivot(item.GetPivot());
    SelectBg->GetTransform().SetPosition(item.GetTransform().GetPosition());
    const engine::Rect rect = item.GetRect();
    // The frame is 20 units larger than the drawn control in each direction: one of 200 by 100 at
    // scale 1.1 gets a frame of 240 by 130.
    SelectBg->SetSizeDelta({scale * rect.width + 20.0f, scale * rect.height + 20.0f});
    selectScal = SelectBg->GetRect();
}

void KeyPositionPage::SelectItem(engine::ValueList param) {
    const int index = param.Count() > 0 ? param[0].ToInt32() : -1;
    // The sign is tested before the cast, as a negative index would turn into a huge one. An empty
    // list, an index out of range and a control that wasn't found all clear the selection.
    engine::RectTransform* item = index >= 0 ? Item(static_cast<std::size_t>(index)) : nullptr;
    if (item == nullptr) {
        CancelSelect();
        return;
    }
    lastSelectItem = item;
    const std::string_view name = kItemNames[static_cast<std::size_t>(index)];
    engine::Vector2 p{0.0f, 0.0f};
    float s = 1.0f;
    if (const auto settings = Settings())
        settings->GetKeyPositionInfo(name, p, s, false, false);
    const int size = _sizes[static_cast<std::size_t>(index)];
    // The size last set with the slider goes before the stored one, so selecting another control
    // and coming back keeps a size that isn't saved yet.
    const float value = size != 0 ? static_cast<float>(size) : std::floor(s * 100.0f + 1e-3f);
    // Set without the callback, because OnValueChange would treat it as the player's own change
    // and write the size again.
    if (slider)
        slider->SetValueWithoutNotify(value);
    PlaceFrame(*item, GetItemRealSize(name) * value / 100.0f);
    item->GetTransform().SetAsLastSibling();
    _privateIsShowProperty.SetValue(true);
    _privateSizeNumProperty.SetValue(fmt::format("{}%", static_cast<int>(value)));
}

void KeyPositionPage::OnValueChange() {
    engine::RectTransform* item = lastSelectItem.Get();
    if (item == nullptr || !slider)
        return;
    const float v = slider->GetValue();
    const int index = IndexOf(item->GetGameObject().GetName());
    const std::string_view name = index >= 0 ? kItemNames[static_cast<std::size_t>(index)] : std::string_view();
    _privateSizeNumProperty.SetValue(fmt::format("{}%", static_cast<int>(v)));
    // The slider works in percent of the stored scale, so the size factor comes on top: 120 on a
    // factor of 1.265 draws the control at 1.518.
    const float k = v / 100.0f * GetItemRealSize(name);
    item->GetTransform().SetLocalScale({k, k, k});
    PlaceFrame(*item, k);
    SetItemSize(name, static_cast<int>(std::floor(v)));
}

// A drag starts only when none is under way and the pointer lies on the selected control.
// Otherwise dragState stays as it is, and in state 0 OnDrag does nothing.
void KeyPositionPage::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::RectTransform* item = lastSelectItem.Get();
    if (dragState != 0 || item == nullptr)
        return;
    const engine::Camera* cam = eventData.PressEventCamera();
    const engine::Vector2 onScreen =
        engine::RectTransformUtility::WorldToScreenPoint(cam, item->GetTransform().GetPosition());
    // The distance from the control's own point to the pointer is kept through the drag, so the
    // control doesn't jump under the finger. Taken at (500, 300) with the control at (480, 310) it
    // is (20, -10), and a pointer at (600, 300) puts the control at (580, 310).
    offset = eventData.position - onScreen;
    if (engine::RectTransformUtility::RectangleContainsScreenPoint(*item, eventData.position, cam))
        dragState = 1;
}

void KeyPositionPage::OnDrag(engine::PointerEventData& eventData) {
    if (dragState != 1)
        return;
    UpdateItemPosition(eventData.position - offset, eventData.PressEventCamera());
}

// Moves the control and its frame to a screen point. The point is clamped first and then projected
// onto the control's plane; when the projection gives nothing, both stay where they are.
void KeyPositionPage::UpdateItemPosition(engine::Vector2 positionOnScreen, const engine::Camera* cam) {
    engine::RectTransform* item = lastSelectItem.Get();
    if (item == nullptr)
        return;
    // The control stays on the screen.
    const engine::Vector2 target{std::clamp(positionOnScreen.x, minL, maxL),
                                 std::clamp(positionOnScreen.y, minH, maxH)};
    const std::optional<engine::Vector3> world =
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*item, target, cam);
    if (!world)
        return;
    item->GetTransform().SetPosition(*world);
    if (SelectBg)
        SelectBg->GetTransform().SetPosition(*world);
}

void KeyPositionPage::OnEndDrag(engine::PointerEventData&) {
    Release();
    // Release leaves dragState alone while a touch is still counted, so it is tried once more
    // after two ends of frame.
    StartRoutine(ReleaseLater());
}

engine::Routine KeyPositionPage::ReleaseLater() {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    Release();
}

void KeyPositionPage::Release() {
    if (lastSelectItem.Get() == nullptr || IsNoTouch())
        dragState = 0;
}

void KeyPositionPage::RecordKeyPosition() {
    const auto settings = Settings();
    const float aspect = Aspect();
    for (std::size_t i = 0; i < kItemCount; ++i) {
        const engine::RectTransform* item = items[i].Get();
        if (item == nullptr || !settings)
            continue;
        const std::string_view name = kItemNames[i];
        const engine::Vector2 P = item->GetAnchoredPosition();
        // The reverse of InitKeyPosition: divide by the factor, then take the offset off. The
        // drawn (-253, 278.3) with r 1.265 and an offset of (0, -80) gives (-200, 300) again; the
        // stick loses its offset first, as that was scaled by another factor.
        const float r = GetItemRealSize(name);
        const engine::Vector2 o = GetItemRealOffset(name, aspect);
        engine::Vector2 place;
        if (name == "Joystick")
            place = (P - o * GetJoystickRealSize()) / r;
        else
            place = P / r - o;
        // The size is read from the transform, not from _sizes: a drawn scale of 1.518 over a
        // factor of 1.265 is stored as 1.20.
        const float size = item->GetTransform().GetLocalScale().x / r;
        settings->SetKeyPositionInfo(name, fmt::format("{:.4f},{:.4f},{:.2f}", place.x, place.y, size));
    }
    CancelSelect();
}

void KeyPositionPage::OnTapSeve() {
    RecordKeyPosition();
    TipsMgr::Inst()->Create("CurrentChangeSaved", engine::Color::Clear());
}

void KeyPositionPage::OnTapReset() {
    // Only the page changes here; the built-in places reach the settings if the player then saves.
    InitKeyPosition(true);
    TipsMgr::Inst()->Create("ResetTip", engine::Color::Clear());
}

void KeyPositionPage::OnTapClose() {
    if (InHangar()) {
        PageMgr::ReturnPage();
        return;
    }
    // Once the room's game has closed the tap does nothing, and neither the HUD nor the control
    // page is brought up.
    if (Zarn::GameRoomMgr::Exist() && Zarn::GameRoomMgr::Inst()->GameClosed)
        return;
    // Back to the control page it was opened from, the battle still paused: the menu, not the
    // editor, is where the player chooses to fly on.
    HideNow(false);
    PageMgr::ShowBasePage("HUDPage");
    PageMgr::ShowPopPage("PopPage_ControlPage");
}

} // namespace ZarnGUI
