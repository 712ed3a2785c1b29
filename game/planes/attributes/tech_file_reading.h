#pragma once

#include "engine/base/ordered_dict.h"
#include "game/planes/catalogue/plane_nature.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Zarn::TechFileReading {

/// The technology files are JSON objects keyed by nature names (or their values) and by decimal
/// positions, with numbers that may be written as numeric texts. Every fault throws: these loads
/// pass their errors to the caller of the table.
std::shared_ptr<engine::ValueDict> ParseObject(const std::optional<std::string>& text, const char* fileName);
std::shared_ptr<engine::ValueDict> Section(const engine::ValueDict& parent, std::string_view name);
PlaneNature NatureOf(const std::string& key);
std::int32_t IntOf(const engine::Value& value);
float FloatOf(const engine::Value& value);
/// "position_level" keys.
std::string StepKey(std::int32_t pos, std::int32_t level);

} // namespace Zarn::TechFileReading
