/*
 * Keeps named values in two maps and routes reads and writes to one of them by scope. GetDataDic
 * picks the map, PutVal, GetVal and PopVal work on it, and the Cast2 methods turn the result into
 * a typed value or the caller's default. The scene map belongs to the component instance, while
 * the game map is a function static that does not depend on it.
 */
#include "game/data/local/sg_data.h"

#include "engine/base/errors.h"
#include "engine/base/ordered_dict.h"
#include "engine/scene/game_object.h"

namespace Zarn {

void SGData::Construct() {
    GetGameObject().SetName("SGData");
}

void SGData::Release() {
    _sceneScopeDataDic.Clear();
}

engine::ValueDict& SGData::GameScope() {
    // Made on the first call, so it is ready whenever a caller first needs it.
    static engine::ValueDict game;
    return game;
}

engine::ValueDict& SGData::GetDataDic(DataScope scope) {
    if (scope != DataScope::Scene)
        return GameScope();
    // Inst can give null, and a reference cannot stand for a missing map, so scene access throws
    // then. Game scope has returned before this point and still works.
    SGData* store = Inst();
    if (store == nullptr)
        throw engine::NullReferenceError("SGData: no scene store while the game quits");
    return store->_sceneScopeDataDic;
}

void SGData::Put(std::string_view key, const engine::Value& value, DataScope scope) {
    PutVal(GetDataDic(scope), key, value);
}

engine::Value SGData::Get(std::string_view key, DataScope scope) {
    return GetVal(GetDataDic(scope), key);
}

engine::Value SGData::Pop(std::string_view key, DataScope scope) {
    return PopVal(GetDataDic(scope), key);
}

bool SGData::HasKey(std::string_view key, DataScope scope) {
    // An empty key is answered before the map is fetched, so it neither creates the scene store
    // nor throws.
    if (key.empty())
        return false;
    return GetDataDic(scope).Contains(key);
}

bool SGData::GetBool(std::string_view key, bool defaultValue, DataScope scope) {
    return Cast2Bool(Get(key, scope), defaultValue);
}
std::int32_t SGData::GetInt(std::string_view key, std::int32_t defaultValue, DataScope scope) {
    return Cast2Int(Get(key, scope), defaultValue);
}
float SGData::GetFloat(std::string_view key, float defaultValue, DataScope scope) {
    return Cast2Float(Get(key, scope), defaultValue);
}
std::string SGData::GetString(std::string_view key, std::string defaultValue, DataScope scope) {
    return Cast2String(Get(key, scope), std::move(defaultValue));
}
bool SGData::PopBool(std::string_view key, bool defaultValue, DataScope scope) {
    // The value is removed before its type is checked: PopBool on a stored string returns the
    // default, and the string is gone. The other typed pops do the same.
    return Cast2Bool(Pop(key, scope), defaultValue);
}
std::int32_t SGData::PopInt(std::string_view key, std::int32_t defaultValue, DataScope scope) {
    return Cast2Int(Pop(key, scope), defaultValue);
}
float SGData::PopFloat(std::string_view key, float defaultValue, DataScope scope) {
    return Cast2Float(Pop(key, scope), defaultValue);
}
std::string SGData::PopString(std::string_view key, std::string defaultValue, DataScope scope) {
    return Cast2String(Pop(key, scope), std::move(defaultValue));
}

bool SGData::Cast2Bool(const engine::Value& value, bool defaultValue) {
    return value.TryGet<bool>().value_or(defaultValue);
}
std::int32_t SGData::Cast2Int(const engine::Value& value, std::int32_t defaultValue) {
    return value.TryGet<std::int32_t>().value_or(defaultValue);
}
float SGData::Cast2Float(const engine::Value& value, float defaultValue) {
    return value.TryGet<float>().value_or(defaultValue);
}
std::string SGData::Cast2String(const engine::Value& value, std::string defaultValue) {
    if (!value.Is<std::string>())
        return defaultValue;
    return value.Get<std::string>();
}

void SGData::PutVal(engine::ValueDict& map, std::string_view key, const engine::Value& value) {
    // Storing none as a removal keeps HasKey and Get in step for values written through Put.
    if (value.IsNone())
        map.Remove(key);
    else
        map.Set(key, value);
}

engine::Value SGData::GetVal(const engine::ValueDict& map, std::string_view key) {
    const engine::Value* found = map.Find(key);
    return found != nullptr ? *found : engine::Value();
}

engine::Value SGData::PopVal(engine::ValueDict& map, std::string_view key) {
    // The value is copied out first, because the entry that Find points to does not outlive
    // Remove.
    engine::Value value = GetVal(map, key);
    map.Remove(key);
    return value;
}

void SGData::ClearAll() {
    // The check avoids creating a scene store only to empty it.
    if (Exist())
        Inst()->_sceneScopeDataDic.Clear();
    GameScope().Clear();
}

} // namespace Zarn
