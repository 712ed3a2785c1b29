#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"

#include <string>

namespace Zarn::Services {

/// Many profile values are JSON texts inside strings, as the client reads them. These read such a
/// value (empty when it is absent or unreadable) and write one back as a changed profile key.
namespace ProfileJson {

engine::ValueDict ReadObject(const engine::ValueDict& profile, const std::string& key);
engine::ValueList ReadList(const engine::ValueDict& profile, const std::string& key);
void Write(GameCall& call, const std::string& key, engine::ValueDict object);
void Write(GameCall& call, const std::string& key, engine::ValueList list);

} // namespace ProfileJson

} // namespace Zarn::Services
