/*
 * Snaps the panel to its starting scale and offset, then tweens both to full scale and zero
 * together.
 */
#include "game/battle/hud/tween_hud_panel_part.h"

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"

namespace Zarn {

void TweenHUDPanelPart::BringIn() {
    engine::Transform& panel = GetTransform();
    panel.SetLocalScale(FromLocalScale);
    engine::Tweens::Scale(panel, engine::Vector3::One(), kSlideSeconds);
    panel.SetLocalPosition(FromLocalPosition);
    engine::Tweens::LocalMove(panel, engine::Vector3::Zero(), kSlideSeconds);
}

// Jumps back without a tween; the scale stays, since BringIn sets it again.
void TweenHUDPanelPart::BringOut() {
    GetTransform().SetLocalPosition(FromLocalPosition);
}

} // namespace Zarn
