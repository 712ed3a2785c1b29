#pragma once

#include "engine/base/value.h"
#include "game/core/base/component_singleton_ac.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Zarn {

/// One value with the game time at which it was set and how long it stays active.
struct KVInfo {
    engine::Value value;
    float setTime = 0.0f;
    /// Seconds; negative for ever.
    float sustain = 0.0f;

    bool IsActive() const;
};

/// Values that stay active for some seconds of game time: the 3-second switches that keep the
/// tutorial from sending its own stage completion right after the real request went out. Expired
/// entries are swept every few seconds; logout empties the store.
class KVRepLite : public ComponentSingletonAC<KVRepLite> {
public:
    static constexpr float GC_INTERVAL = 5.0f;

    /// Creates the store when needed.
    static void SetKeyValue(const std::string& key, const engine::Value& value, float sustain);
    /// False while there is no store; a question never creates one.
    static bool IsKeyActive(const std::string& key);

    void Set(const std::string& key, const engine::Value& value, float sustain);
    bool IsActive(const std::string& key) const;
    /// Still the value of an expired entry until the next sweep.
    engine::Value GetValue(const std::string& key) const;
    void GC();
    void Clear();

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override;

private:
    static float Now();

    std::unordered_map<std::string, KVInfo> _keyValueDic;
    float _lastGCTime = 0.0f;
};

} // namespace Zarn
