#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/base/component_singleton_ac.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Zarn {

/// A blackboard on which one page, scene or feature leaves a value for another without a direct
/// reference. The scene scope lives on a component of the current scene, so loading the next
/// scene empties it; the game scope lasts for the run, until logout clears it. Nothing is written
/// to disk, and the typed reads never convert: a value of another type reads as the default.
class SGData : public ComponentSingletonAC<SGData> {
public:
    enum class DataScope : std::int32_t { Scene = 0, Game = 1 };

    /// The game map for `Game`; for `Scene`, the current scene's map (made on first use).
    static engine::ValueDict& GetDataDic(DataScope scope = DataScope::Scene);
    /// A none value removes the key.
    static void Put(std::string_view key, const engine::Value& value, DataScope scope = DataScope::Scene);
    static engine::Value Get(std::string_view key, DataScope scope = DataScope::Scene);
    static engine::Value Pop(std::string_view key, DataScope scope = DataScope::Scene);
    static bool HasKey(std::string_view key, DataScope scope = DataScope::Scene);

    static bool GetBool(std::string_view key, bool defaultValue = false, DataScope scope = DataScope::Scene);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0, DataScope scope = DataScope::Scene);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f, DataScope scope = DataScope::Scene);
    static std::string GetString(std::string_view key, std::string defaultValue = {},
                                 DataScope scope = DataScope::Scene);
    static bool PopBool(std::string_view key, bool defaultValue = false, DataScope scope = DataScope::Scene);
    static std::int32_t PopInt(std::string_view key, std::int32_t defaultValue = 0, DataScope scope = DataScope::Scene);
    static float PopFloat(std::string_view key, float defaultValue = 0.0f, DataScope scope = DataScope::Scene);
    static std::string PopString(std::string_view key, std::string defaultValue = {},
                                 DataScope scope = DataScope::Scene);

    static bool Cast2Bool(const engine::Value& value, bool defaultValue);
    static std::int32_t Cast2Int(const engine::Value& value, std::int32_t defaultValue);
    static float Cast2Float(const engine::Value& value, float defaultValue);
    static std::string Cast2String(const engine::Value& value, std::string defaultValue);

    static void PutVal(engine::ValueDict& map, std::string_view key, const engine::Value& value);
    static engine::Value GetVal(const engine::ValueDict& map, std::string_view key);
    static engine::Value PopVal(engine::ValueDict& map, std::string_view key);

    /// Empties both scopes: the logout's step, so nothing survives into the next login.
    static void ClearAll();

protected:
    void Construct() override;
    void Release() override;

private:
    static engine::ValueDict& GameScope();

    engine::ValueDict _sceneScopeDataDic;
};

} // namespace Zarn
