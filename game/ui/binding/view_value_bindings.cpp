/*
 * Carries model values to single properties of a control, and for the polling bindings back again:
 * GetValue reads the view, ApplyNewPollingValue writes it. Most classes only fill in these hooks
 * and leave binding to their base. ViewSimpleAplhaBinding does its own instead, finding the
 * property in Bind, listening until Unbind and passing each change to the main thread.
 */
#include "game/ui/binding/view_value_bindings.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/ui/binding/binding_utils.h"
#include "game/ui/binding/model_view.h"

#include <algorithm>

namespace Zarn {

engine::Vector2 ViewAnchorPosBinding::GetValue() {
    return myRect ? myRect->GetAnchoredPosition() : engine::Vector2{0.0f, 0.0f};
}

// The rectangle is looked up here, as this class has no OnEdited of its own; while there is none,
// GetValue reports (0, 0).
void ViewAnchorPosBinding::ApplyNewPollingValue(engine::Vector2 value) {
    Utils::FindOnSelf(*this, myRect);
    if (myRect)
        myRect->SetAnchoredPosition(value);
}

void ViewRectSizeBinding::OnEdited() {
    PollingVector2Binding::OnEdited();
    Utils::FindOnSelf(*this, _rect);
}

engine::Vector2 ViewRectSizeBinding::GetValue() {
    if (!_rect)
        return {0.0f, 0.0f};
    const engine::Rect bounds = _rect->GetRect();
    const engine::Vector2 size{bounds.width, bounds.height};
    // A rectangle not laid out yet has no size: its size delta is what it asks for.
    return size.x * size.x + size.y * size.y < 1e-10f ? _rect->GetSizeDelta() : size;
}

void ViewRectSizeBinding::ApplyNewPollingValue(engine::Vector2 value) {
    if (_rect)
        _rect->SetSizeDelta(value);
}

engine::Vector3 ViewLocalEulerAnglesBinding::GetValue() {
    return GetTransform().GetLocalEulerAngles();
}

void ViewLocalEulerAnglesBinding::ApplyNewPollingValue(engine::Vector3 value) {
    GetTransform().SetLocalEulerAngles(value);
}

void ViewLocalScaleBinding::ApplyNewValue(engine::Vector3 value) {
    // Only x is passed on: (2, 3, 1) gives the image a scale of 2. Returning early leaves the
    // transform's scale alone, so the picture is not scaled twice.
    if (auto* image = GetGameObject().GetComponent<ViewImageBinding>(); image != nullptr && !changeScale) {
        image->UpdateScale(value.x);
        return;
    }
    GetTransform().SetLocalScale(value);
}

void ViewFillAmountBinding::OnEdited() {
    CustomBoundsNumericBinding::OnEdited();
    Utils::FindOnSelf(*this, _img);
    // Compared first, so an image that is already Filled is not set again.
    if (_img && _img->GetType() != engine::UIImage::Type::Filled)
        _img->SetType(engine::UIImage::Type::Filled);
}

void ViewFillAmountBinding::ApplyNewCustomBoundsValue(double fraction) {
    if (_img)
        _img->SetFillAmount(static_cast<float>(fraction));
}

void ViewPositionRateBinding::OnEdited() {
    NumericBinding::OnEdited();
    if (!rect) {
        rect = GetGameObject().GetComponent<engine::RectTransform>();
        // ApplyNewValue measures from the parent's top-left corner, so both anchors go there. A
        // rectangle assigned beforehand keeps its own anchors.
        if (rect) {
            rect->SetAnchorMin({0.0f, 1.0f});
            rect->SetAnchorMax({0.0f, 1.0f});
        }
    }
}

void ViewPositionRateBinding::ApplyNewValue(double value) {
    const float rate = std::clamp(static_cast<float>(value), 0.0f, 1.0f);
    engine::Transform* parent = GetTransform().GetParent();
    auto* parentRect = parent != nullptr ? parent->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (parentRect == nullptr || !rect)
        return;
    const engine::Rect bounds = parentRect->GetRect();
    // With y pointing up, minus half the height is the vertical middle. A rate of 0.25 in a parent
    // of 400 by 60 gives (100, -30); a rate of 1.5 is clamped to 1 and gives (400, -30).
    rect->SetAnchoredPosition({rate * bounds.width, -bounds.height / 2.0f});
}

void ViewSimpleAplhaBinding::OnEdited() {
    SingleBinding::OnEdited();
    Utils::FindOnSelf(*this, canvasGroup);
    // The graphic is only looked up when there is no canvas group, but one assigned by hand is
    // faded along with the group.
    if (!canvasGroup)
        Utils::FindOnSelf(*this, graphic);
}

void ViewSimpleAplhaBinding::Bind() {
    // A copy, so Path itself stays as it was for the warning below.
    std::string path = Path;
    Zarn::ModelView* modelView = GetModelView(path);
    if (modelView == nullptr)
        return;
    // The cast gives null both for a missing property and for one that does not hold a float, so
    // both end in the warning.
    _property = dynamic_cast<Property<float>*>(modelView->FindProperty(path, ProcessedPath));
    if (_property.Get() == nullptr) {
        engine::Log::Warning(engine::Formatter::Format("Property is null ({0})", {{engine::Value(Path)}}));
        return;
    }
    IsPropertyFound = true;
    _property->OnChange.Add(ChangeListener());
}

void ViewSimpleAplhaBinding::Unbind() {
    // The listener has to come off before the reference is cleared, as the property is reached
    // through it. A second call finds null and removes nothing.
    if (_property.Get() != nullptr)
        _property->OnChange.Remove(ChangeListener());
    _property = {};
    IsPropertyFound = false;
}

void ViewSimpleAplhaBinding::OnChange(bool forceChange) {
    if (IgnoreChanges && !forceChange)
        return;
    // The value is read now and captured, so the main thread applies the alpha of this change
    // without reading the property itself.
    ApplyOnMainThread([this, alpha = GetValue()] { Apply(alpha); });
}

void ViewSimpleAplhaBinding::Apply(float alpha) {
    if (graphic) {
        // Starts from the graphic's present colour, so red, green and blue set elsewhere are kept.
        engine::Color color = graphic->GetColor();
        color.a = alpha;
        graphic->SetColor(color);
    }
    if (canvasGroup)
        canvasGroup->SetAlpha(alpha);
}

// A Format of "icon_{0}" with the value "7" asks the base class for "icon_7".
void ViewFormatImageBinding::ApplyNewValue(std::string text) {
    ViewImageBinding::ApplyNewValue(engine::Formatter::Format(Format, {{engine::Value(text)}}));
}

// The base class's check for empty text sees the formatted name, not the value.
void ViewFormatRawImageBinding::ApplyNewValue(std::string text) {
    ViewRawImageBinding::ApplyNewValue(engine::Formatter::Format(Format, {{engine::Value(text)}}));
}

} // namespace Zarn
