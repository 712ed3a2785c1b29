#include "game/ui/widgets/layout/padding_data.h"

#include "engine/render/screen.h"

#include <cmath>

namespace Zarn {

namespace {

/// Anchors closer than this count as one: the element is not stretched on that axis.
constexpr float kUnstretched = 0.01f;

bool Has(std::uint8_t flags, PaddingMode flag) {
    return (flags & static_cast<std::uint8_t>(flag)) != 0;
}

} // namespace

void PaddingData::Init() {
    if (!rectTf)
        return;
    tfSizeDelta = rectTf->GetSizeDelta();
    orgPos = rectTf->GetAnchoredPosition();
    orgAnchorMin = rectTf->GetAnchorMin();
    orgAnchorMax = rectTf->GetAnchorMax();
}

void PaddingData::Reset() {
    if (!rectTf)
        return;
    rectTf->SetSizeDelta(tfSizeDelta);
    rectTf->SetAnchoredPosition(orgPos);
    rectTf->SetAnchors(orgAnchorMin, orgAnchorMax);
}

void PaddingData::PaddingSet(engine::RectOffset p) {
    if (!rectTf)
        return;
    Reset();
    const engine::ScreenOrientation orientation = engine::Screen::orientation;
    const bool landscapeLeft = orientation == engine::ScreenOrientation::LandscapeLeft;
    if (!landscapeLeft && orientation != engine::ScreenOrientation::LandscapeRight)
        return;
    // The paddings describe the notch on the left; turned round, a side's padding goes to the
    // other side. The sides are read from the element's own flags: exchanging those as well
    // would exchange twice and leave a one-sided element where the notch now is.
    const auto m = static_cast<std::uint8_t>(orgMode);
    const float sign = invert ? -1.0f : 1.0f;
    auto side = [&](PaddingMode flag, int value) { return sign * (Has(m, flag) ? static_cast<float>(value) : 0.0f); };

    float dLeft = landscapeLeft ? side(PaddingMode::Left, p.left) : side(PaddingMode::Right, p.right);
    float dRight = landscapeLeft ? side(PaddingMode::Right, p.right) : side(PaddingMode::Left, p.left);
    float dTop = side(PaddingMode::Top, p.top);
    float dBottom = side(PaddingMode::Bottom, p.bottom);
    dRight = -dRight;
    dTop = -dTop;

    if (std::abs(orgAnchorMin.x - orgAnchorMax.x) < kUnstretched) {
        const PaddingMode first = landscapeLeft ? PaddingMode::Left : PaddingMode::Right;
        const PaddingMode second = landscapeLeft ? PaddingMode::Right : PaddingMode::Left;
        if (Has(m, first))
            dRight = dLeft;
        else if (Has(m, second))
            dLeft = dRight;
    }
    // Top and bottom do not change with the orientation, so neither does their move.
    if (std::abs(orgAnchorMin.y - orgAnchorMax.y) < kUnstretched) {
        if (Has(m, PaddingMode::Top))
            dBottom = dTop;
        else if (Has(m, PaddingMode::Bottom))
            dTop = dBottom;
    }
    const engine::Vector2 offsetMin = rectTf->GetOffsetMin();
    const engine::Vector2 offsetMax = rectTf->GetOffsetMax();
    rectTf->SetOffsetMin({offsetMin.x + dLeft, offsetMin.y + dBottom});
    rectTf->SetOffsetMax({offsetMax.x + dRight, offsetMax.y + dTop});
}

} // namespace Zarn
