/*
 * Copies the shared settings into the recogniser, with UpdateParam last because it converts the
 * distances that were just written.
 */
#include "game/battle/input/update_swip_gesture_param.h"

#include "game/battle/input/present_swipe_recognizer.h"

namespace Zarn {

void UpdateSwipGestureParam::Apply() {
    if (recognizer == nullptr)
        return;
    recognizer->MinDistance = MinDistance;
    recognizer->MaxDistance = MaxDistance;
    recognizer->maxSimultaneousGestures = MaxSimultaneousGestures;
    recognizer->distanceUnit = DistanceUnit;
    recognizer->UpdateParam();
}

} // namespace Zarn
