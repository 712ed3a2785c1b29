/*
 * Null tests, text splitting and formatting for scripts, each passed on to an engine or extension
 * helper after the arguments are checked.
 */
#include "game/core/extensions/misc_ext.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/utf16.h"
#include "engine/scene/object.h"
#include "game/core/extensions/split_text.h"

namespace Zarn {

bool MiscExt::IsNull(const engine::Object* o) {
    return !engine::Object::IsLive(o);
}

bool MiscExt::IsNullObject(const engine::Object* o) {
    return IsNull(o);
}

std::vector<std::string> MiscExt::Split(std::string_view str, std::optional<std::string_view> separator) {
    if (!separator)
        throw engine::ArgumentError("Value cannot be null. (Parameter 'separator')");
    // An empty separator must stop here, since SplitKeepingEmpty would find it at the same place
    // forever.
    if (engine::Utf16::Length(*separator) != 1)
        throw engine::FormatError("String must be exactly one character long.");
    std::vector<std::string> parts;
    // The parts only view `str`, so each is copied to outlive it.
    for (std::string_view part : Extensions::SplitKeepingEmpty(str, *separator))
        parts.emplace_back(part);
    return parts;
}

std::string MiscExt::StringFormat(std::string_view str, std::span<const engine::Value> obj) {
    return engine::Formatter::Format(str, obj);
}

} // namespace Zarn
