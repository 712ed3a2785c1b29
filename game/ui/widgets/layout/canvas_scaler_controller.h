#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Chooses how the UI canvas follows the screen: up to 16:9 it keeps the reference width of
/// 1920 units, on wider screens the reference height of 1080. It also tells the canvas's size
/// in reference units, which backgrounds and paddings are laid out in.
class CanvasScalerController : public engine::Component {
public:
    static constexpr int ReferenceWidth = 1920;
    static constexpr int ReferenceHeight = 1080;
    static constexpr float kWidestMatchingWidth = 1.7777778f;

    static bool IsMatchWidth();
    static int ActiveWidth();
    static int ActiveHeight();

protected:
    void OnObjectCreated() override;

private:
    static float Aspect();
};

} // namespace Zarn
