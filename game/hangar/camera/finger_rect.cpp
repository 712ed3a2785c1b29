/*
 * Works out the touch area once, at construction, and tests points against it.
 */
#include "game/hangar/camera/finger_rect.h"

#include "engine/render/screen.h"

namespace Zarn {

void FingerRect::Construct() {
    const float width = static_cast<float>(engine::Screen::width);
    const float height = static_cast<float>(engine::Screen::height);
    // With the default padding a 1280 by 720 screen gives x from 0 to 1280 and y from 180 to 580.
    Rect = engine::Rect::MinMaxRect(Padding.x, Padding.w, width - Padding.y, height - Padding.z);
}

bool FingerRect::Contains(engine::Vector2 position) {
    if (!Exist())
        return true;
    return Inst()->Rect.Contains(position);
}

} // namespace Zarn
