/*
 * Both accessors pass the graphic through `Required`, so a missing or destroyed one throws before
 * it is dereferenced.
 */
#include "game/core/scene/graphic_extend.h"

#include "engine/base/errors.h"
#include "engine/ui/graphic.h"

namespace {

template <typename G>
G& Required(G* graphic) {
    if (!engine::Object::IsLive(graphic))
        throw engine::NullReferenceError("The graphic is missing or has been destroyed.");
    return *graphic;
}

} // namespace

void GraphicExtend::SetColor(engine::Graphic* graphic, float r, float g, float b, float a) {
    Required(graphic).SetColor(engine::Color{r, g, b, a});
}

void GraphicExtend::GetColor(const engine::Graphic* graphic, float& r, float& g, float& b, float& a) {
    // The colour is fetched before the first assignment, so a throw leaves all four outputs
    // untouched.
    const engine::Color color = Required(graphic).GetColor();
    r = color.r;
    g = color.g;
    b = color.b;
    a = color.a;
}
