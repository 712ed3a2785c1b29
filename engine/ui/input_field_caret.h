#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/maskable_graphic.h"

namespace engine {

class InputField;

/// Draws a text field's caret (a blinking bar) or its selection (a see-through band over the
/// selected characters) over the field's label, from the places the label's last layout gave its
/// characters. The field creates it as a child of its label, covering the label.
class InputFieldCaret : public MaskableGraphic {
public:
    Ref<InputField> field;

    /// The caret's width in canvas units.
    float caretWidth = 2.0f;
    /// Blinks per second; 0 keeps the caret shown.
    float caretBlinkRate = 0.85f;
    Color selectionColor{0.66f, 0.81f, 1.0f, 0.75f};

    /// Whether the blinking caret is in its shown half now.
    bool CaretShown() const;
    /// Starts the blink over with the caret shown, as after every edit or move.
    void RestartBlink();

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    /// Redraws while the field is focused, as the caret blinks.
    void OnLateFrame() override;

private:
    double _blinkStart = 0;
    bool _lastShown = false;
};

} // namespace engine
