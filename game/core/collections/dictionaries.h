/*
 * Names the key and value combinations that assets persist; all behaviour comes from
 * SerializableDictionary. Plain values are saved directly, while array and list values name a
 * storage type that wraps each one. The base's constructors are not inherited, so a dictionary
 * starts empty under the default key comparer or as a copy, and CopyFrom replaces its contents
 * because assignment is deleted.
 */
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/core/collections/serializable_dictionary.h"
#include "game/core/collections/value_storages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

// The concrete dictionaries that data assets declare their tables with. Persisted fields always
// use one of these (or another subsystem's type built the same way), never the generic classes.

class StringStringDictionary : public SerializableDictionary<std::string, std::string> {};
/// The text table of a language asset.
class LanguageDictionary : public SerializableDictionary<std::string, std::string> {};
// Each array is saved as one wrapped element: a key "a" with two strings becomes one key and one
// storage whose Data holds both, so the persisted key and value arrays stay equally long.
class StringStringArrayDictionary
    : public SerializableDictionary<std::string, std::vector<std::string>, StringArrayStorage> {};
class StringStringListDictionary
    : public SerializableDictionary<std::string, std::vector<std::string>, StringListStorage> {};
class StringIntDictionary : public SerializableDictionary<std::string, std::int32_t> {};
// The persisted values form a std::vector<bool>, whose elements are proxies, so a bool& to one
// cannot be taken.
class StringBoolDictionary : public SerializableDictionary<std::string, bool> {};
class StringFloatDictionary : public SerializableDictionary<std::string, float> {};
class IntStringDictionary : public SerializableDictionary<std::int32_t, std::string> {};
class IntIntDictionary : public SerializableDictionary<std::int32_t, std::int32_t> {};
class IntFloatDictionary : public SerializableDictionary<std::int32_t, float> {};
class StringIntArrayDictionary
    : public SerializableDictionary<std::string, std::vector<std::int32_t>, IntArrayStorage> {};
class StringIntListDictionary : public SerializableDictionary<std::string, std::vector<std::int32_t>, IntListStorage> {
};
// Keys match by the slot and generation of the reference's id, so a destroyed object's entry stays
// distinct and can still be found by its old reference.
class ObjectColorDictionary : public SerializableDictionary<engine::Ref<engine::Object>, engine::Color> {};
class StringColorDictionary : public SerializableDictionary<std::string, engine::Color> {};
class StringColorArrayDictionary
    : public SerializableDictionary<std::string, std::vector<engine::Color>, ColorArrayStorage> {};
class StringVector2Dictionary : public SerializableDictionary<std::string, engine::Vector2> {};
class StringVector3Dictionary : public SerializableDictionary<std::string, engine::Vector3> {};
class StringVector4Dictionary : public SerializableDictionary<std::string, engine::Vector4> {};

} // namespace Zarn
