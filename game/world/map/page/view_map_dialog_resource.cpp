/*
 * Ties a bubble to one resource base and polls that base once a second while it is up. The poll
 * turns the stored amount into the collect flag, the button text and the pulsing state, and the
 * frame handler animates the icon from that state. Finger input on the map is ignored from
 * bring-in to dismissal, so those two calls must stay paired.
 */
#include "game/world/map/page/view_map_dialog_resource.h"

#include "engine/reflect/convert.h"
#include "engine/scene/time.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/map/camera/view_map_controller.h"
#include "game/world/map/views/view_map_building_resource.h"

#include <cmath>

namespace ZarnGUI {

namespace {

constexpr const char* kDetect = "DetectResourceAmount";

} // namespace

void ViewMapDialog_Resource::OnBringIn() {
    // Emptied first, so that a showing without a building does not keep the last base; the
    // handlers below test for null.
    buildingItem.Reset();
    engine::Value building;
    if (Param.TryGetValue("building", building))
        buildingItem = engine::FromValue<Zarn::ViewMapBuilding_Resource*>(building);
    Param.Remove("building");
    _direction = static_cast<BubbleDirection>(
        Param.TryPopGet<std::int32_t>("direction", static_cast<std::int32_t>(BubbleDirection::Top)));
    AbstractBubble::OnBringIn();
    if (Zarn::ViewMapBuilding_Resource* base = buildingItem.Get(); base && base->BuildingData()) {
        _privateTitleProperty.SetValue(Zarn::LocalizeUtils::GetResourceBaseName(base->BuildingData()->PosId));
        _privateIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite(base->ResourceType(), true));
    }
    Zarn::ViewMapController::IgnoreFinger(true);
    // Cancelled before it is started, so that a second bring-in cannot leave two polls running.
    // The zero delay avoids waiting a full second for the first reading.
    CancelInvoke(kDetect);
    InvokeRepeating(kDetect, 0.0f, 1.0f, [this] { DetectResourceAmount(); });
}

void ViewMapDialog_Resource::OnDismiss(bool destroyed) {
    Zarn::ViewMapController::IgnoreFinger(false);
    CancelInvoke(kDetect);
    _pulsing = false;
    AbstractBubble::OnDismiss(destroyed);
}

void ViewMapDialog_Resource::DetectResourceAmount() {
    Zarn::ViewMapBuilding_Resource* base = buildingItem.Get();
    if (base == nullptr)
        return;
    const bool stored = base->GetCurrentResourceAmount() > 0;
    _privateCanCollectProperty.SetValue(stored);
    _privateBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue(stored ? "Collect" : "NothingStored"));
    if (!icon)
        return;
    if (stored) {
        _pulsing = false;
        engine::Color color = icon->GetColor();
        // The pulse may have stopped part-way, for example at 0.3, so full opacity is restored.
        color.a = 1.0f;
        icon->SetColor(color);
    } else if (!_pulsing) {
        // Entered only when the pulse is off: restarting the time at each poll would cut the
        // two-second cycle in half.
        _pulsing = true;
        _pulseTime = 0.0f;
    }
}

void ViewMapDialog_Resource::OnFrame() {
    AbstractBubble::OnFrame();
    if (!_pulsing || !icon)
        return;
    // Alpha 0 → 1 over a second and back, for as long as nothing is stored.
    _pulseTime += engine::Time::DeltaTime();
    // At 1.4 s the phase is 1.4 and alpha 0.6; at 2.3 s the phase is 0.3 and so is alpha.
    const float phase = std::fmod(_pulseTime, 2.0f);
    engine::Color color = icon->GetColor();
    color.a = phase < 1.0f ? phase : 2.0f - phase;
    icon->SetColor(color);
}

void ViewMapDialog_Resource::OnTapCollect() {
    if (Zarn::ViewMapBuilding_Resource* base = buildingItem.Get())
        base->CollectResource();
}

void ViewMapDialog_Resource::OnTapInfo() {
    Zarn::ViewMapBuilding_Resource* base = buildingItem.Get();
    Hide(false);
    if (base == nullptr || !base->BuildingData())
        return;
    auto param = PageParam::Hash("BuildingData", engine::ToValue(base->BuildingData()));
    PageMgr::ShowTipPage("PopPage_MapResource", param.get());
}

} // namespace ZarnGUI
