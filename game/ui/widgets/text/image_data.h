#pragma once

#include "engine/math/vector.h"

#include <string>

namespace Zarn {

/// One sprite of an image text: the glyph index of its blank, the length of its tag, its
/// height over its width, and the width the last fill gave its picture.
struct ImageData {
    int startIndex = 0;
    int originTagLength = 0;
    float ratio = 0.0f;
    float targetWidth = 0.0f;

    engine::Vector2 imageSize() const { return {targetWidth, targetWidth * ratio}; }
    std::string ToString() const;
};

} // namespace Zarn
