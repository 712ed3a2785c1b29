/*
 * Recycles a fixed pool of views along a scrolling list. Init fills three parallel lists, in which
 * slot i holds a view, its model view and the real index it shows. WrapContent then moves views
 * that have left the window, updates their index and notifies onInitializeItem, whose listeners
 * supply the item. Layout, axis and restart are left to the derived class, and Init has to run
 * before wrapping, because it creates the index entries that WrapContent reads.
 */
#include "game/ui/binding/loop_item_wrapper.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/binding/item_model_view.h"
#include "game/ui/binding/view_item_collection_binding.h"

#include <string>

namespace Zarn {

void LoopItemWrapper::OnEdited() {
    if (MaxIndex < 0)
        MaxIndex = 0;
}

void LoopItemWrapper::Init() {
    if (Inited)
        return;
    _childrenRealIndexs.clear();
    ItemContextMaps.clear();
    // The loader is asked only when no template is assigned but a path is given.
    if (!Template && !TemplatePath.empty() && ViewItemCollectionBinding::TemplateLoader)
        Template = ViewItemCollectionBinding::TemplateLoader(TemplatePath);
    int made = 0;
    // Children that are already in the list count towards InitialCount, so only the shortfall is
    // created. Without a template none are added.
    while (static_cast<int>(Children.size()) < InitialCount && Template) {
        engine::GameObject& view = engine::Object::Instantiate(*Template, &GetTransform());
        view.GetTransform().SetLocalScale({1, 1, 1});
        view.SetName(Template->GetName() + "_" + std::to_string(made++));
        view.SetActive(true);
        Children.emplace_back(&view.GetTransform());
    }
    for (std::size_t i = 0; i < Children.size(); ++i) {
        _childrenRealIndexs.push_back(static_cast<int>(i));
        engine::GameObject& view = Children[i]->GetGameObject();
        ItemModelView* modelView = view.GetComponent<ItemModelView>();
        // A template without a model view gets one, so that each slot can be given an item.
        if (modelView == nullptr)
            modelView = &view.AddComponent<ItemModelView>();
        ItemContextMaps.emplace_back(modelView);
    }
    // Called once the lists are complete, so the derived class can rely on them while placing the
    // views.
    ResetChildPositions();
    Inited = true;
}

void LoopItemWrapper::SetMaxIndex(int max) {
    if (engine::RectTransform* content = GetContent()) {
        const float length = IsHorizontal() ? ItemSize.x : ItemSize.y;
        // There is one gap fewer than there are items: with length 20, spacing 5 and max 10, this
        // is 200 + 45 = 245.
        const float along = length * static_cast<float>(max) + Spacing * static_cast<float>(max - 1);
        const float across = (IsHorizontal() ? ItemSize.y : ItemSize.x) * static_cast<float>(Columns);
        content->SetSizeDelta(IsHorizontal() ? engine::Vector2{along, across} : engine::Vector2{across, along});
    }
    // Stored before ReInit, so the restart runs with the new bound in place.
    MaxIndex = max;
    ReInit();
}

// Searches the slots in pool order, as an index does not tell which slot holds it after wrapping.
ItemModelView* LoopItemWrapper::GetModeView(int position) const {
    for (std::size_t i = 0; i < _childrenRealIndexs.size() && i < ItemContextMaps.size(); ++i) {
        if (_childrenRealIndexs[i] == position)
            return ItemContextMaps[i].Get();
    }
    return nullptr;
}

void LoopItemWrapper::ForEachShown(const std::function<void(ItemModelView&, int)>& visit) const {
    for (std::size_t i = 0; i < _childrenRealIndexs.size() && i < ItemContextMaps.size(); ++i) {
        if (ItemModelView* modelView = ItemContextMaps[i].Get())
            visit(*modelView, _childrenRealIndexs[i]);
    }
}

void LoopItemWrapper::UpdateItem(engine::Transform& item, int index, int realIndex) {
    for (std::size_t i = 0; i < Children.size() && i < ItemContextMaps.size(); ++i) {
        // Finds the slot by the transform's address; a transform outside the pool notifies nobody.
        if (Children[i].Get() == &item) {
            onInitializeItem.Invoke(ItemContextMaps[i].Get(), index, realIndex);
            return;
        }
    }
}

// Checks each pooled view against the window around the viewport's centre and moves it at most one
// window length per call.
void LoopItemWrapper::WrapContent() {
    const engine::Vector3 centre = CenterofViewport();
    const float extents = GetExtents();
    const bool horizontal = IsHorizontal();
    const float length = horizontal ? ItemSize.x : ItemSize.y;
    const int count = static_cast<int>(Children.size());
    for (int row = 0; row < count; row += Columns) {
        for (int column = 0; column < Columns && row + column < count; ++column) {
            const int i = row + column;
            engine::Transform* view = Children[i].Get();
            if (view == nullptr)
                continue;
            const engine::Vector3 position = view->GetLocalPosition();
            const float distance = horizontal ? position.x - centre.x : position.y - centre.y;
            // The half item length lets a view leave completely before it moves: with extents 100
            // and length 20 it stays put up to a distance of 110.
            if (distance >= -(extents + length / 2) && distance <= extents + length / 2)
                continue;
            // A view beyond the right or upper edge moves back (-1), one beyond the opposite edge
            // moves forward (1).
            const int sign = distance > extents ? -1 : 1;
            // Real indices grow to the right in a horizontal list and downward in a vertical one.
            const int next = horizontal ? _childrenRealIndexs[i] + InitialCount * sign
                                        : _childrenRealIndexs[i] - InitialCount * sign;
            // At either end of the list the view stays where it is: with MaxIndex 10, index 10 is
            // refused, as is -7. A MaxIndex of 0 skips both bounds.
            if (MaxIndex != 0 && (next < MinIndex || next >= MaxIndex))
                continue;
            // Written before the notice, so a listener that calls GetModeView or ForEachShown sees
            // the new index.
            _childrenRealIndexs[i] = next;
            UpdateItem(*view, row, next + column);
            // With extents 100 and no spacing, a view at distance 112 moves by -200 and lands at
            // -88, inside the window again.
            const float shift = (2 * extents + Spacing) * static_cast<float>(sign);
            view->SetLocalPosition(horizontal ? engine::Vector3{position.x + shift, position.y, position.z}
                                              : engine::Vector3{position.x, position.y + shift, position.z});
        }
    }
}

} // namespace Zarn
