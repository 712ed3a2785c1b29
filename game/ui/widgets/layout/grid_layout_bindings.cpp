/*
 * Feeds model values into the grid layout on the same object: one binding writes the spacing, the
 * other turns a number into a row of cells. The latter resolves its property in Bind, reads it in
 * OnChange and passes the count to Apply, which adjusts the copies first and the grid's padding
 * and spacing last.
 */
#include "game/ui/widgets/layout/grid_layout_bindings.h"

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace Zarn {

void GridLayoutGroupSpacingBinding::ApplyNewValue(engine::Vector2 value) {
    if (!_layout)
        _layout = GetGameObject().GetComponent<engine::GridLayoutGroup>();
    if (_layout)
        _layout->SetSpacing(value);
}

void ViewGridHorizontalBinding::OnObjectCreated() {
    SingleBinding::OnObjectCreated();
    _grid = GetGameObject().GetComponent<engine::GridLayoutGroup>();
}

void ViewGridHorizontalBinding::Bind() {
    _property = FillTextProperties(Path, ProcessedPath);
    IsPropertyFound = _property.Get() != nullptr;
    Subscribe(_property.Get());
}

void ViewGridHorizontalBinding::Unbind() {
    Unsubscribe(_property);
}

void ViewGridHorizontalBinding::OnChange(bool forceChange) {
    if ((IgnoreChanges && !forceChange) || _property.Get() == nullptr)
        return;
    // Text that does not parse counts as 0, and so do NaN and infinity, which have no int value to
    // cast to.
    const double value = IsNumeric(_property.Get()) ? GetNumericValue(_property.Get())
                                                    : GetTextValue(_property.Get()).TryToDouble().value_or(0.0);
    ApplyOnMainThread([this, count = std::isfinite(value) ? static_cast<int>(value) : 0] { Apply(count); });
}

void ViewGridHorizontalBinding::Apply(int count) {
    // A count of zero or less leaves the copies, padding and spacing of the last valid count in
    // place.
    if (count <= 0 || !_grid || !Template)
        return;
    // Exactly count − 1 copies stand beside the template after each change: copies made for an
    // earlier, larger count go, so the row never holds more cells than it is spaced for.
    std::erase_if(_copies, [](const engine::Ref<engine::GameObject>& copy) { return !copy; });
    while (static_cast<int>(_copies.size()) > count - 1) {
        engine::Object::Destroy(_copies.back());
        _copies.pop_back();
    }
    while (static_cast<int>(_copies.size()) < count - 1) {
        engine::GameObject& copy = engine::Object::Instantiate(*Template, &GetTransform());
        engine::Transform& transform = copy.GetTransform();
        transform.SetLocalPosition({});
        transform.SetLocalRotation(engine::Quaternion::Identity());
        transform.SetLocalScale({1.0f, 1.0f, 1.0f});
        _copies.emplace_back(copy);
    }
    const float width = engine::RectTransform::Of(GetGameObject()).GetRect().width;
    const float cell = _grid->GetCellSize().x;
    // A width of 400, 4 cells and a cell width of 60 give a share of 100, a left padding of 70 and
    // a spacing of 40, so cell centres stand 100 apart.
    const float share = width / static_cast<float>(count);
    engine::RectOffset padding = _grid->GetPadding();
    padding.left = static_cast<int>(std::floor(share - 0.5f * cell));
    _grid->SetPadding(padding);
    _grid->SetSpacing({share - cell, 0.0f});
}

} // namespace Zarn
