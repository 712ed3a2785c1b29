/*
 * Reads vectors and rotations out of a value table through one shared template, so that a missing
 * key and a value of another type both end in the type's default-constructed result.
 */
#include "game/script/script_custom_export.h"

#include "engine/base/ordered_dict.h"

namespace Zarn {
namespace {

template <typename T>
T Read(const engine::ValueDict& table, const std::string& key) {
    const engine::Value* value = table.Find(key);
    // Find gives null for a missing key, so this test must precede the read.
    if (value == nullptr)
        return T{};
    return value->TryGet<T>().value_or(T{});
}

} // namespace

engine::Vector3 ScriptCustomExport::GetVector3(const engine::ValueDict& table, const std::string& key) {
    return Read<engine::Vector3>(table, key);
}

engine::Vector2 ScriptCustomExport::GetVector2(const engine::ValueDict& table, const std::string& key) {
    return Read<engine::Vector2>(table, key);
}

engine::Quaternion ScriptCustomExport::GetQuaternion(const engine::ValueDict& table, const std::string& key) {
    return Read<engine::Quaternion>(table, key);
}

} // namespace Zarn
