#include "game/battle/effects/plane_smoke_control.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Zarn {

void PlaneSmokeControl::OnFrame() {
    if (Target)
        GetTransform().SetPosition(Target->GetPosition());
}

} // namespace Zarn
