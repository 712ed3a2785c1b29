/*
 * Blends two colours component by component, alpha included; Lerp clamps t to 0..1 and leaves the
 * arithmetic to LerpUnclamped.
 */
#include "engine/math/mathf.h"
#include "engine/math/vector.h"

namespace engine {

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace engine
