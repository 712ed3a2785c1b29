/*
 * Stores values with a start time and a duration, both measured in game time. Whether an entry is
 * active is worked out at each question, so the periodic sweep from `OnFrame` only frees memory
 * and does not decide when a value expires.
 */
#include "game/data/profiles/kv_rep_lite.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <vector>

namespace Zarn {

float KVRepLite::Now() {
    return static_cast<float>(engine::Time::GameTime());
}

bool KVInfo::IsActive() const {
    // The end is exclusive: set at 10 with a sustain of 3, an entry is active at 12.9 but not at
    // 13. A sustain of 0 is never active.
    return sustain < 0.0f || static_cast<float>(engine::Time::GameTime()) - setTime < sustain;
}

void KVRepLite::SetKeyValue(const std::string& key, const engine::Value& value, float sustain) {
    if (KVRepLite* store = Inst())
        store->Set(key, value, sustain);
}

bool KVRepLite::IsKeyActive(const std::string& key) {
    return Exist() && Inst()->IsActive(key);
}

void KVRepLite::Set(const std::string& key, const engine::Value& value, float sustain) {
    // Setting a key again replaces its value and restarts its time, even if the old entry had
    // longer to run.
    KVInfo& info = _keyValueDic[key];
    info.value = value;
    info.setTime = Now();
    info.sustain = sustain;
}

bool KVRepLite::IsActive(const std::string& key) const {
    const auto found = _keyValueDic.find(key);
    return found != _keyValueDic.end() && found->second.IsActive();
}

engine::Value KVRepLite::GetValue(const std::string& key) const {
    const auto found = _keyValueDic.find(key);
    return found != _keyValueDic.end() ? found->second.value : engine::Value();
}

void KVRepLite::GC() {
    // Uses the same test as the queries, so entries with a negative sustain stay until `Clear`.
    std::erase_if(_keyValueDic, [](const auto& entry) { return !entry.second.IsActive(); });
    _lastGCTime = Now();
}

void KVRepLite::Clear() {
    _keyValueDic.clear();
}

void KVRepLite::Construct() {
    GetGameObject().SetName("KVRepLite");
    _lastGCTime = Now();
}

void KVRepLite::Release() {}

void KVRepLite::OnFrame() {
    if (Now() - _lastGCTime > GC_INTERVAL)
        GC();
}

} // namespace Zarn
