/*
 * Thin static wrappers over a text's own calls: x and y become the layout extents, and a colour
 * travels as four separate floats, read back through reference parameters.
 */
#include "game/ui/widgets/text/text_extend.h"

#include "engine/ui/text.h"

namespace Zarn {

engine::TextGenerationSettings TextExtend::MGetGenerationSettings(engine::Text& text, float x, float y) {
    return text.GetGenerationSettings({x, y});
}

void TextExtend::SetColor(engine::Text& text, float r, float g, float b, float a) {
    text.SetColor({r, g, b, a});
}

void TextExtend::GetColor(const engine::Text& text, float& r, float& g, float& b, float& a) {
    const engine::Color c = text.GetColor();
    r = c.r;
    g = c.g;
    b = c.b;
    a = c.a;
}

} // namespace Zarn
