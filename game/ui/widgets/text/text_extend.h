#pragma once

#include "engine/text/text_generation_settings.h"

namespace engine {
class Text;
}

namespace Zarn {

/// What scripts call to read and write a text's colour and to get its layout settings.
class TextExtend {
public:
    static engine::TextGenerationSettings MGetGenerationSettings(engine::Text& text, float x, float y);
    static void SetColor(engine::Text& text, float r, float g, float b, float a);
    static void GetColor(const engine::Text& text, float& r, float& g, float& b, float& a);
};

} // namespace Zarn
