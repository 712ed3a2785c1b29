#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/math/vector.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {
class ValueList;
}

namespace Zarn {

/// How configuration tables and server replies read their fields: a missing key, no value or a
/// text that does not parse gives the default, never an error, because one odd field must not
/// stop a table from loading. Values are read through their text form (an Int64 7, the double 7.0
/// and the text " 7 " all read as the Int32 7; 7.5 does not).
///
/// This is the third of the game's dictionary readers, beside the strict `Extensions::Get` and the
/// lenient `Extensions::GetInt`; the three differ on purpose, and callers choose by contract.
class DataUtil {
public:
    static std::int32_t TryGetInt(const engine::ValueDict& dic, std::string_view key, std::int32_t defaultVal = 0);
    static float TryGetFloat(const engine::ValueDict& dic, std::string_view key, float defaultVal = 0.0f);
    static double TryGetDouble(const engine::ValueDict& dic, std::string_view key, double defaultVal = 0.0);
    static std::int64_t TryGetLong(const engine::ValueDict& dic, std::string_view key, std::int64_t defaultVal = 0);
    /// A text as it is, any other value by its text form ("True", "12").
    static std::string TryGetString(const engine::ValueDict& dic, std::string_view key, std::string defaultVal = {});

    /// The nested dictionary or list itself (not a copy); null when `dic` is null, the key is
    /// missing or the value is of another kind.
    static std::shared_ptr<engine::ValueDict> TryGetDictionary(const engine::ValueDict* dic, std::string_view key);
    static std::shared_ptr<engine::ValueList> TryGetList(const engine::ValueDict* dic, std::string_view key);
    /// The nested list as integers (reals rounded half to even, booleans as 1 and 0, texts parsed,
    /// none as 0). An element that does not convert is logged and ends the list there.
    static std::vector<std::int32_t> TryGetIntList(const engine::ValueDict* dic, std::string_view key);

    /// A member name in any letter case, names joined by ",", or an integer text. A missing key
    /// gives the zero value quietly; no dictionary, no value or a text that does not parse is
    /// logged and gives the zero value.
    template <typename E>
        requires std::is_enum_v<E>
    static E TryGetEnum(const engine::ValueDict* dic, std::string_view key) {
        return static_cast<E>(EnumFromField(dic, key, typeid(E)));
    }

    /// The value's text form read by `ParseVector3`; `defaultVal` when missing or none.
    static engine::Vector3 TryGetVector3(const engine::ValueDict& dic, std::string_view key,
                                         engine::Vector3 defaultVal = {});
    /// As a 3D vector with z = 0.
    static engine::Vector3 TryGetVector2(const engine::ValueDict& dic, std::string_view key,
                                         engine::Vector2 defaultVal = {});

    /// "1,2,3", "(1,2,3)" and "(1.5, -2, 3e2)": the first three parts (two for `ParseVector2`),
    /// after taking off the brackets when the text starts with one. Anything short of that logs
    /// "ParseVector3 error :<text>" and gives the zero vector.
    static engine::Vector3 ParseVector3(std::string_view valStr);
    static engine::Vector2 ParseVector2(std::string_view valStr);

    /// One element per part, empty parts included; a part that does not parse gives 0. The empty
    /// text gives an empty list.
    static std::vector<std::int32_t> ParseIntList(std::string_view str, char split = '|');
    static std::vector<float> ParseFloatList(std::string_view str, char split = '|');
    /// The parts, empty ones included: the empty text gives one empty part.
    static std::vector<std::string> ParseStringList(std::string_view str, char split = ',');

    /// The elements' text forms with `split` between neighbours; an element with no value writes
    /// nothing but keeps its separators.
    template <typename T>
    static std::string CombineList(const std::vector<T>& list, char split) {
        std::string text;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0)
                text += split;
            text += engine::Value(list[i]).ToString();
        }
        return text;
    }

    // Integer-keyed tables from configuration objects such as {"1": "(0,0,5)", "2": ...}. Keys that
    // are not integers are skipped; each value replaces what `outputDic` held under its key. A null
    // argument is logged and leaves `outputDic` as it was. A value that does not convert (or is
    // missing, where none has no meaning) throws, and the entries stored before it stay.
    template <typename Map>
    static void ParserIntVector3Dic(const engine::ValueDict* rawDic, Map* outputDic) {
        FillIntKeyed(rawDic, outputDic, &Vector3Entry);
    }
    template <typename Map>
    static void ParseIntStringDic(const engine::ValueDict* rawDic, Map* outputDic) {
        FillIntKeyed(rawDic, outputDic, &StringEntry);
    }
    template <typename Map>
    static void ParseIntFloatDic(const engine::ValueDict* rawDic, Map* outputDic) {
        FillIntKeyed(rawDic, outputDic, &FloatEntry);
    }
    /// None stores 0 here.
    template <typename Map>
    static void ParserIntIntDic(const engine::ValueDict* rawDic, Map* outputDic) {
        FillIntKeyed(rawDic, outputDic, &IntEntry);
    }

private:
    static std::int64_t EnumFromField(const engine::ValueDict* dic, std::string_view key, std::type_index type);
    static bool CheckArguments(const void* rawDic, const void* outputDic);
    static std::optional<std::int32_t> IntKey(const std::string& key);
    static engine::Vector3 Vector3Entry(const engine::Value& value);
    static std::string StringEntry(const engine::Value& value);
    static float FloatEntry(const engine::Value& value);
    static std::int32_t IntEntry(const engine::Value& value);

    template <typename Map, typename Convert>
    static void FillIntKeyed(const engine::ValueDict* rawDic, Map* outputDic, Convert convert) {
        if (!CheckArguments(rawDic, outputDic))
            return;
        for (const auto& entry : *rawDic) {
            if (const auto key = IntKey(entry.key))
                (*outputDic)[*key] = convert(entry.value);
        }
    }
};

} // namespace Zarn
