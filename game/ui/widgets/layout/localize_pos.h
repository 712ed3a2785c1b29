#pragma once

#include "engine/math/vector.h"

#include <string>

namespace Zarn {

/// A position offset that applies in one language, where a longer or taller script needs an
/// element moved. `language` is the language's name as the language manager knows it.
struct LocalizePos {
    std::string language;
    engine::Vector3 offset;
};

} // namespace Zarn
