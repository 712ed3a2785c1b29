#pragma once

#include "engine/math/vector.h"
#include "game/core/collections/serializable_dictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

// The storages through which array- and list-valued dictionaries persist their values. Arrays and
// lists are both sequences here; the two names stay because stored assets name their types.

class StringArrayStorage : public SerializableDictionary<>::Storage<std::vector<std::string>> {};
class StringListStorage : public SerializableDictionary<>::Storage<std::vector<std::string>> {};
class IntArrayStorage : public SerializableDictionary<>::Storage<std::vector<std::int32_t>> {};
class IntListStorage : public SerializableDictionary<>::Storage<std::vector<std::int32_t>> {};
class ColorArrayStorage : public SerializableDictionary<>::Storage<std::vector<engine::Color>> {};
class Vector3ListStorage : public SerializableDictionary<>::Storage<std::vector<engine::Vector3>> {};

} // namespace Zarn
