#include "game/ui/widgets/layout/scroll_edge_fade.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>

namespace Zarn {
namespace {

// A change of the strips' alpha smaller than this is not worth rebuilding their meshes for.
constexpr float kAlphaStep = 0.01f;

} // namespace

void ScrollEdgeFade::OnEnabled() {
    OnFrame();
}

void ScrollEdgeFade::OnFrame() {
    engine::ScrollRect* list = scroll.Get();
    engine::RectTransform* content = list != nullptr ? list->content.Get() : nullptr;
    engine::RectTransform* view = list != nullptr ? &list->ViewRect() : nullptr;
    if (content == nullptr || view == nullptr)
        return;
    // Corners: bottom left, top left, top right, bottom right, in world units; the view's own
    // height turns them into its units.
    const auto inner = content->GetWorldCorners();
    const auto outer = view->GetWorldCorners();
    const float worldHeight = outer[1].y - outer[0].y;
    const float height = view->GetRect().height;
    if (worldHeight <= 0.0f || height <= 0.0f || reach <= 0.0f)
        return;
    const float perWorld = height / worldHeight;
    const float above = (inner[1].y - outer[1].y) * perWorld;
    const float below = (outer[0].y - inner[0].y) * perWorld;
    Show(top.Get(), above / reach);
    Show(bottom.Get(), below / reach);
}

void ScrollEdgeFade::Show(engine::UIImage* strip, float share) {
    if (strip == nullptr)
        return;
    engine::Color color = strip->GetColor();
    const float alpha = std::clamp(share, 0.0f, 1.0f);
    if (std::abs(color.a - alpha) < kAlphaStep && (alpha > 0.0f || color.a == 0.0f))
        return;
    color.a = alpha;
    strip->SetColor(color);
}

} // namespace Zarn
