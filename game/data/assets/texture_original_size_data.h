#pragma once

#include "engine/math/vector.h"

#include <map>
#include <string>
#include <string_view>

namespace Zarn {

/// The size each texture was drawn at, for pictures that show a texture at its own size after
/// it was packed smaller. Stored as {"Data": {"name": [width, height]}}.
class TextureOriginalSizeData {
public:
    std::map<std::string, engine::Vector2, std::less<>> Data;

    /// A text that is not of that form gives an empty table.
    static TextureOriginalSizeData FromJson(std::string_view json);
    /// Zero for a name the table lacks.
    engine::Vector2 GetSize(std::string_view textureName) const;
};

} // namespace Zarn
