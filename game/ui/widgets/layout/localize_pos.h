#pragma once

#include "engine/device/system_language.h"
#include "engine/math/vector.h"

namespace Zarn {

/// A position offset that applies in one language, where a longer or taller script needs an
/// element moved.
struct LocalizePos {
    engine::SystemLanguage language = engine::SystemLanguage::English;
    engine::Vector3 offset;
};

} // namespace Zarn
