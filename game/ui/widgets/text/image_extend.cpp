/*
 * Passes an image's colour as four separate floats, packing them into one colour on writing and
 * unpacking it on reading.
 */
#include "game/ui/widgets/text/image_extend.h"

#include "engine/ui/ui_image.h"

namespace Zarn {

void ImageExtend::SetColor(engine::UIImage& image, float r, float g, float b, float a) {
    image.SetColor({r, g, b, a});
}

void ImageExtend::GetColor(const engine::UIImage& image, float& r, float& g, float& b, float& a) {
    const engine::Color c = image.GetColor();
    r = c.r;
    g = c.g;
    b = c.b;
    a = c.a;
}

} // namespace Zarn
