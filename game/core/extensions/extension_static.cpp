#include "game/core/extensions/extension_static.h"

#include "engine/base/formatter.h"

namespace Zarn {

std::string Extensionstatic::StringFormat(std::string_view str, std::span<const engine::Value> obj) {
    return engine::Formatter::Format(str, obj);
}

} // namespace Zarn
