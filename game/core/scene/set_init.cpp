/*
 * Each `SetInit` writes its configured value straight to the object; the opacity one does nothing
 * when there is no canvas group.
 */
#include "game/core/scene/set_init.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"

namespace Zarn {

void SetInitAlpha::SetInit() {
    if (auto* group = GetComponent<engine::CanvasGroup>())
        group->SetAlpha(alpha);
}

void SetInitLocalPosition::SetInit() {
    GetTransform().SetLocalPosition(localPotion);
}

void SetInitScale::SetInit() {
    GetTransform().SetLocalScale(initScale);
}

} // namespace Zarn
