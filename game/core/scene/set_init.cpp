#include "game/core/scene/set_init.h"

#include "engine/scene/game_object.h"

namespace Zarn {

void SetInitAlpha::SetInit() {
    // PENDING(ui): set the alpha of the object's canvas group, when it has one
}

void SetInitLocalPosition::SetInit() {
    GetTransform().SetLocalPosition(localPotion);
}

void SetInitScale::SetInit() {
    GetTransform().SetLocalScale(initScale);
}

} // namespace Zarn
