#pragma once

#include <cstdint>

namespace Zarn {

/// The kinds of text the measuring service lays out; each is the index of its measuring text.
enum class TextTyp : std::int32_t { Normal = 0, Medium = 1, LinkText = 2 };

} // namespace Zarn
