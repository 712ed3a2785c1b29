/*
 * Maps a value held to 0...1 onto an image, through its fill amount or by scaling one side of its
 * size delta. `Size` stands for a full bar, so it must be taken before SetValue shrinks the
 * rectangle; a later TakeLayout would record the shrunken size as full.
 */
#include "game/ui/widgets/effects/progress_bar.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

#include <algorithm>

namespace Zarn {

void ProgressBar::OnObjectCreated() {
    if (!Image)
        Image = GetComponent<engine::UIImage>();
    // A template leaves the full size to the laid-out image.
    if (Size.x == 0 && Size.y == 0)
        TakeLayout();
}

void ProgressBar::TakeLayout() {
    if (!Image)
        Image = GetComponent<engine::UIImage>();
    engine::UIImage* image = Image.Get();
    if (image && image->GetType() != engine::UIImage::Type::Filled)
        Size = engine::RectTransform::Of(image->GetGameObject()).GetSizeDelta();
}

void ProgressBar::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (engine::Mathf::Approximately(value, ProtectedValue))
        return;
    ProtectedValue = value;
    engine::UIImage* image = Image.Get();
    if (!image)
        return;
    if (image->GetType() == engine::UIImage::Type::Filled) {
        image->SetFillAmount(value);
        return;
    }
    engine::RectTransform& rect = engine::RectTransform::Of(image->GetGameObject());
    // Scaled from `Size`, not from the current size, so repeated changes don't compound: 200 × 20
    // at 0.25 becomes 50 × 20.
    if (Direction == ProgressBarDirection::Horizontal)
        rect.SetSizeDelta({Size.x * value, Size.y});
    else
        rect.SetSizeDelta({Size.x, Size.y * value});
}

} // namespace Zarn
