/*
 * Follows an int property and hands it on as a non-negative index. Bind resolves the path and
 * subscribes, each accepted change is clamped and passed to ApplyNewValue through the main-thread
 * route, and Unbind unsubscribes before dropping the property.
 */
#include "game/ui/binding/index_active_binding.h"

#include "game/ui/binding/model_view.h"

#include <algorithm>

namespace Zarn {

Property<int>* IndexActiveBinding::FillIntProperty(const std::string& path, const std::string& processedPath) {
    // GetModelView may rewrite its argument, and the lookup below needs that rewritten path.
    std::string shortened = path;
    Zarn::ModelView* modelView = GetModelView(shortened);
    return modelView == nullptr ? nullptr
                                : dynamic_cast<Property<int>*>(modelView->FindProperty(shortened, processedPath));
}

void IndexActiveBinding::Bind() {
    _property = FillIntProperty(Path, ProcessedPath);
    IsPropertyFound = _property.Get() != nullptr;
    if (_property.Get() != nullptr)
        _property->OnChange.Add(ChangeListener());
}

void IndexActiveBinding::Unbind() {
    if (_property.Get() != nullptr)
        _property->OnChange.Remove(ChangeListener());
    _property = {};
}

int IndexActiveBinding::GetValue() const {
    return _property.Get() != nullptr ? _property->Value : -1;
}

void IndexActiveBinding::OnChange(bool forceChange) {
    if (IgnoreChanges && !forceChange)
        return;
    // A property of -3 is applied as 0, though GetValue still returns -3. The index is captured by
    // value, so a queued update shows the value at the moment of the change.
    const int index = _property.Get() != nullptr ? std::max(_property->Value, 0) : 0;
    ApplyOnMainThread([this, index] { ApplyNewValue(index); });
}

void IndexActivePositionBinding::ApplyNewValue(int index) {
    const engine::Vector3* position = Pick(Positions, index);
    if (position == nullptr)
        return;
    if (Space == engine::Space::World)
        GetTransform().SetPosition(*position);
    else
        GetTransform().SetLocalPosition(*position);
}

} // namespace Zarn
