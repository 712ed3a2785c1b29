#pragma once

#include "engine/math/vector.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace Zarn {

/// One line drawn on a progress bar, where a reward or a level sits: its sprite, its place on the
/// bar and its size.
class ProgressDisperseLineContext : public ItemContext {
public:
    const std::string& Icon() const { return _privateIconProperty.Value; }
    void SetIcon(std::string value) { _privateIconProperty.SetValue(std::move(value)); }
    engine::Vector2 AnchorPos() const { return _privateAnchorPosProperty.Value; }
    void SetAnchorPos(engine::Vector2 value) { _privateAnchorPosProperty.SetValue(value); }
    engine::Vector2 LineSize() const { return _privateLineSizeProperty.Value; }
    void SetLineSize(engine::Vector2 value) { _privateLineSizeProperty.SetValue(value); }

private:
    Property<std::string> _privateIconProperty;
    Vector2Property _privateAnchorPosProperty;
    Vector2Property _privateLineSizeProperty;
};

} // namespace Zarn
