#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Zarn {

/// A page's main action loses its amber while a pop-up lies over the page: amber stands only on
/// the action that can be taken now, and one dimmed beneath a pop-up cannot be. While covered, the
/// button's plate, line and first text take the neutral colours; when the pop-up goes they get
/// back the colours they had, or those the button's bindings gave them meanwhile.
class MainActionCover : public engine::Component {
public:
    engine::Color CoveredColor{0.114f, 0.192f, 0.322f, 1.0f};
    engine::Color CoveredLine{0.204f, 0.314f, 0.486f, 1.0f};
    engine::Color CoveredText{0.576f, 0.655f, 0.780f, 1.0f};

    /// Whether the topmost pop-up shown belongs to another page than this button's.
    bool Covered() const;
    /// The colours a binding gives the button: drawn now, or, while it is covered, the ones it
    /// gets back when the pop-up goes, even where they are the neutral colours themselves.
    void Restyle(engine::Color color, engine::Color line, engine::Color text);

protected:
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    void Cover();
    void Uncover();

    bool _covered = false;
    engine::Color _color;
    engine::Color _line;
    engine::Color _text;
};

} // namespace Zarn
