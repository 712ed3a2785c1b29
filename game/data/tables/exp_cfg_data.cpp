/*
 * Keeps a map from level to least total experience, answers the level questions from it, and loads
 * reward amounts grouped by type. `Load` ignores the text it is given and fetches both files
 * through `ConfigDataHelper`, so server texts apply to them. The levels come first and a fault
 * there throws, which leaves the rewards unread; a fault in the rewards is only logged. The level
 * calculations all rest on `GetMinExp`.
 */
#include "game/data/tables/exp_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/data/tables/config_data_helper.h"

#include <algorithm>
#include <limits>

namespace Zarn {

namespace {

constexpr const char* kLevelFile = "expData";
constexpr const char* kSourceFile = "expSource";

std::shared_ptr<engine::ValueDict> ParseObject(const std::optional<std::string>& text, const char* fileName) {
    if (!text)
        throw engine::NullReferenceError(std::string(fileName) + " has no text");
    std::shared_ptr<engine::ValueDict> dict = engine::Json::Parse(*text).AsDict();
    if (!dict)
        throw engine::InvalidCastError(std::string(fileName) + " is not an object");
    return dict;
}

std::int32_t IntOfText(const std::string& text) {
    return engine::Value(text).ToInt32();
}

} // namespace

bool ExpCfgData::IsRelativeToFile(std::string_view fileName) const {
    return fileName == kLevelFile || fileName == kSourceFile;
}

void ExpCfgData::Load(const std::optional<std::string>&) {
    LoadLevels(ConfigDataHelper::ReadFileContent(kLevelFile, true));
    LoadSources(ConfigDataHelper::ReadFileContent(kSourceFile, true));
}

// A broken curve is an error for the caller: levels are what the whole game is gated on.
void ExpCfgData::LoadLevels(const std::optional<std::string>& text) {
    _expDataDic.clear();
    const std::shared_ptr<engine::ValueDict> levels = ParseObject(text, kLevelFile);
    for (const auto& [name, value] : *levels) {
        const std::int32_t level = IntOfText(name);
        // Two names that convert to the same level stop the load instead of one silently replacing
        // the other.
        if (!_expDataDic.emplace(level, value.ToInt32()).second)
            throw engine::ArgumentError("An item with the same key has already been added. Key: " + name);
        _maxLevel = std::max(_maxLevel, level);
    }
}

void ExpCfgData::LoadSources(const std::optional<std::string>& text) {
    _expSourceDataDic.clear();
    try {
        const std::shared_ptr<engine::ValueDict> sources = ParseObject(text, kSourceFile);
        for (const auto& [type, value] : *sources) {
            const auto amounts = value.AsDict();
            if (!amounts)
                continue;
            // Filled aside and stored only when complete: if an entry throws, its type is left out
            // while the types before it stay.
            std::map<std::int32_t, std::int32_t> rewards;
            for (const auto& [key, amount] : *amounts)
                rewards[IntOfText(key)] = IntOfText(amount.ToString());
            _expSourceDataDic[type] = std::move(rewards);
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, kSourceFile);
    }
}

std::int32_t ExpCfgData::GetMinExp(std::int32_t _level) const {
    const std::int32_t level = _level < 1 ? 1 : std::min(_level, _maxLevel);
    const auto it = _expDataDic.find(level);
    return it == _expDataDic.end() ? kUnreachable : it->second;
}

std::int32_t ExpCfgData::GetLevelUpNeedExp(std::int32_t _level) const {
    // Must come before the subtraction: at the top, the clamp in `GetMinExp` would make both terms
    // equal and give 0, and `CalcLevelProgress` divides by this result.
    if (_level >= _maxLevel)
        return kUnreachable;
    return GetMinExp(_level + 1) - GetMinExp(_level);
}

std::int32_t ExpCfgData::GetLevel(std::int32_t _exp) const {
    std::int32_t result = 1;
    // The last level reached wins. A level missing from the map asks for `kUnreachable`, so any
    // lower total passes over it. With minimums 0, 100 and 300, a total of 250 gives level 2.
    for (std::int32_t level = 1; level <= _maxLevel; ++level)
        if (_exp >= GetMinExp(level))
            result = level;
    return result;
}

float ExpCfgData::CalcLevelProgress(std::int32_t _exp) const {
    const std::int32_t exp = std::max(_exp, 0);
    const std::int32_t level = GetLevel(exp);
    // With minimums of 100 for this level and 300 for the next, 250 gives (250 - 100) / (300 -
    // 100) = 0.75.
    return static_cast<float>(exp - GetMinExp(level)) / static_cast<float>(GetLevelUpNeedExp(level));
}

} // namespace Zarn
