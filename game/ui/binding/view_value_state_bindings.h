#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/ui/binding/color_binding.h"
#include "game/ui/binding/index_active_binding.h"
#include "game/ui/binding/numeric_binding.h"

#include <string>
#include <vector>

namespace Zarn {

/// A number as a canvas group's alpha, clamped to [0, 1].
class ViewCanvasGroupAlphaBinding : public NumericBinding {
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    void OnEdited() override;

protected:
    void ApplyNewValue(double value) override;
};

/// A number as a graphic's alpha, clamped to [0, 1]. Red, green and blue are those the graphic
/// had when the object was created; a colour set since is overwritten by the next change.
class ViewGraphicAlphaBinding : public NumericBinding {
public:
    engine::Ref<engine::Graphic> Graphic;

    void OnEdited() override;

protected:
    void OnObjectCreated() override;
    void ApplyNewValue(double value) override;

private:
    engine::Color _color = engine::Color::White();
};

/// A colour property as a graphic's colour.
class ViewColorBinding : public ColorBinding {
public:
    engine::Ref<engine::Graphic> Graphic;

    void OnEdited() override;

protected:
    void ApplyNewValue(engine::Color value) override;
};

/// An index as one of a list of colours.
class ViewIndexActiveColorBinding : public IndexActiveBinding {
public:
    std::vector<engine::Color> Colors;
    engine::Ref<engine::Graphic> Graphic;

    void OnEdited() override;

protected:
    void ApplyNewValue(int index) override;
};

/// An index as one of a list of texts, each localised when it is shown.
class ViewIndexActiveTextBinding : public IndexActiveBinding {
public:
    engine::Ref<engine::Text> Label;
    std::vector<std::string> Texts;

    void OnEdited() override;

protected:
    void ApplyNewValue(int index) override;
};

} // namespace Zarn
