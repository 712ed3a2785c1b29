#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/ui/grid_layout_group.h"
#include "game/ui/binding/bound_member.h"
#include "game/ui/binding/color_binding.h"
#include "game/ui/binding/single_binding.h"

#include <vector>

namespace Zarn {

/// A 2D vector property as the spacing of the grid layout on the same object.
class GridLayoutGroupSpacingBinding : public Vector2Binding {
protected:
    void ApplyNewValue(engine::Vector2 value) override;

private:
    engine::Ref<engine::GridLayoutGroup> _layout;
};

/// Spreads count copies of `template` evenly across its row: a number property gives the count,
/// this object holds count − 1 copies beside the template, and the grid's left padding and
/// spacing are set so that the cells stand at equal distances over the row's width.
class ViewGridHorizontalBinding : public SingleBinding {
public:
    engine::Ref<engine::GameObject> Template;

    void Bind() override;
    void Unbind() override;
    void OnChange(bool forceChange) override;

    /// The copies this binding made, in order.
    const std::vector<engine::Ref<engine::GameObject>>& Copies() const { return _copies; }

protected:
    void OnObjectCreated() override;

private:
    void Apply(int count);

    BoundMember<PropertyBase> _property;
    engine::Ref<engine::GridLayoutGroup> _grid;
    std::vector<engine::Ref<engine::GameObject>> _copies;
};

} // namespace Zarn
