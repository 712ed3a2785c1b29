#include "game/data/profiles/timing_profile.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/time/time_manager.h"

namespace Zarn {

double TimingProfile::ServerNow() {
    const TimeManager* clock = TimeManager::Inst();
    if (clock == nullptr)
        throw engine::NullReferenceError("TimingProfile: no TimeManager");
    return clock->ServerTime();
}

const TimingItem* TimingProfile::GetTimingItem(const std::string& key) const {
    const auto found = _timingDic.find(key);
    return found != _timingDic.end() ? &found->second : nullptr;
}

bool TimingProfile::IsTiming(const std::string& key, double* timeRemain) const {
    const TimingItem* item = GetTimingItem(key);
    const double remain = item != nullptr ? item->startTime + item->sustain - ServerNow() : 0.0;
    if (timeRemain != nullptr)
        *timeRemain = remain;
    return item != nullptr && remain > 0.0;
}

void TimingProfile::StartTiming(const std::string& key, std::int32_t sustain) {
    _timingDic[key] = TimingItem{ServerNow(), sustain};
}

void TimingProfile::StopTiming(const std::string& key) {
    _timingDic.erase(key);
}

void TimingProfile::Load(const std::optional<std::string>& jsonContent) {
    _timingDic.clear();
    const auto object = ParseOrNone(jsonContent).AsDict();
    if (object == nullptr)
        return;
    for (const auto& [key, value] : *object) {
        const auto entry = value.AsDict();
        if (entry == nullptr)
            continue;
        const engine::Value* start = entry->Find("s");
        const engine::Value* length = entry->Find("t");
        const auto startTime = start != nullptr ? engine::NumberParse::TryParseDouble(start->ToString()) : std::nullopt;
        const auto sustain = length != nullptr ? engine::NumberParse::TryParseInt32(length->ToString()) : std::nullopt;
        if (!startTime || !sustain) {
            engine::Log::Error("Timing entry " + key + " lacks a start \"s\" or a length \"t\"");
            continue;
        }
        _timingDic[key] = TimingItem{*startTime, *sustain};
    }
}

} // namespace Zarn
