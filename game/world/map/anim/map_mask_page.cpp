/*
 * Applies the alpha and auto-hide delay passed in at every showing, and drops the pending timer
 * when the page is dismissed.
 */
#include "game/world/map/anim/map_mask_page.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace ZarnGUI {

namespace {

constexpr const char* kAutoHide = "AutoHide";

} // namespace

void MapMaskPage::OnBringIn() {
    const float alpha = Param.TryGet<float>("alpha", 0.65f);
    const float delay = Param.TryGet<float>("autoHide", 0.0f);
    if (!maskImage) {
        if (engine::Transform* mask = GetTransform().Find("Mask"))
            maskImage = mask->GetGameObject().GetComponent<engine::Graphic>();
    }
    if (maskImage) {
        engine::Color color = maskImage->GetColor();
        color.a = alpha;
        maskImage->SetColor(color);
    }
    // A timer left from an earlier showing would otherwise hide the page too soon. With a delay of
    // zero none is started, so the page stays.
    CancelInvoke(kAutoHide);
    if (delay > 0.0f)
        Invoke(kAutoHide, delay, [this] { AutoHide(); });
}

void MapMaskPage::AutoHide() {
    Hide(false);
}

void MapMaskPage::OnDismiss(bool destroyed) {
    CancelInvoke(kAutoHide);
    AbstractPage::OnDismiss(destroyed);
}

} // namespace ZarnGUI
