#include "game/ui/binding/progress_bar.h"

#include "engine/scene/game_object.h"

#include <algorithm>

namespace Zarn {

void AbstractProgressBar::SetValue(float) {}

void FillAmountProgressBar::SetValue(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
    if (Image && Image->GetType() == engine::UIImage::Type::Filled)
        Image->SetFillAmount(_value);
}

void FillAmountProgressBar::OnEdited() {
    if (Image)
        return;
    engine::UIImage* image = GetGameObject().GetComponent<engine::UIImage>();
    if (image != nullptr && image->GetType() == engine::UIImage::Type::Filled)
        Image = image;
}

void FillAmountProgressBar::OnObjectCreated() {
    OnEdited();
}

void AnchorProgressBar::SetValue(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
    if (!RectTransform)
        return;
    if (Direction == ProgressBarDirection::Horizontal) {
        _anchorMax = {_value, RectTransform->GetAnchorMax().y};
    } else {
        // The upper anchor stays where the rectangle has it: the stored one is never set in
        // this direction, and (0, 0) would lie below the lower anchor and turn the bar over.
        _anchorMin = {RectTransform->GetAnchorMin().x, 1.0f - _value};
        _anchorMax = RectTransform->GetAnchorMax();
    }
    RectTransform->SetAnchorMax(_anchorMax);
    RectTransform->SetAnchorMin(_anchorMin);
}

void AnchorProgressBar::OnEdited() {
    if (!RectTransform)
        RectTransform = GetGameObject().GetComponent<engine::RectTransform>();
}

void AnchorProgressBar::OnObjectCreated() {
    OnEdited();
}

} // namespace Zarn
