/*
 * Loads the manoeuvre rows, their weights and the per-level pilot settings, and draws a manoeuvre
 * from them. Load reads three files in a fixed order and passes each text to its own loader. The
 * draw then filters _moveParamList by height, distance and sector, and looks up each fitting row's
 * weight for the pilot's level in _stateWeightDic. Rows are handed out as pointers into
 * _moveParamList, so they must not be kept across a reload. The level settings live in three
 * separate maps, whose getters fall back to fixed defaults.
 */
#include "game/battle/ai/ai_move_state_param_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/math/random.h"
#include "game/battle/ai/ai_table_text.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/config_data_helper.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace Zarn {

namespace {

constexpr const char* kParamFile = "aiMoveStateParam";
constexpr const char* kWeightFile = "aiMoveStateWeight";
constexpr const char* kEtcFile = "aiEtcParam";
constexpr float kMax = std::numeric_limits<float>::max();

std::string Lower(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which plain char can yield for non-ASCII bytes.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// "max" and "min" in any case open a bound; another word gives `otherwise`.
float Bound(const std::string& text, float otherwise) {
    // "MAX" gives kMax, "1200" gives 1200, and a word that is no number gives the caller's
    // default: an open end for the height and distance limits, 1 for the speed and turn factors.
    const std::string word = Lower(text);
    if (word == "max")
        return kMax;
    if (word == "min")
        return -kMax;
    return engine::Value(text).TryToSingle().value_or(otherwise);
}

std::string Text(const engine::Value& value) {
    return value.ToString();
}

/// The parsed text, which must hold a JSON object (the dictionaries live inside it).
engine::Value ParseObject(const std::optional<std::string>& text, const char* fileName) {
    // The text must be present here; both callers return before this when it is absent.
    engine::Value parsed = engine::Json::Parse(*text);
    if (!parsed.AsDict())
        throw engine::FormatError(std::string(fileName) + ": the text is no JSON object");
    return parsed;
}

// Used for names that key a row or a weight list, where an unknown name ends the loading of that
// file.
AIMoveStateType TypeOrThrow(const std::string& name, const char* fileName) {
    const auto type = ParseAIMoveStateType(name);
    if (!type)
        throw engine::FormatError(std::string(fileName) + ": '" + name + "' is no manoeuvre");
    return *type;
}

} // namespace

// Load reads all three files whichever of them is named, so a further file read there needs its
// name here too.
bool AIMoveStateParamCfgData::IsRelativeToFile(std::string_view fileName) const {
    return fileName == kParamFile || fileName == kWeightFile || fileName == kEtcFile;
}

// The text handed in is ignored, since this table fetches its own three files.
void AIMoveStateParamCfgData::Load(const std::optional<std::string>&) {
    try {
        // Rows and weights share one try block: a failure in the rows skips the weights, which
        // then keep their previous content.
        LoadParams(ConfigDataHelper::ReadFileContent(kParamFile, true));
        LoadWeights(ConfigDataHelper::ReadFileContent(kWeightFile, true));
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "AIMoveStateParamCfgData");
    }
    // This stands outside the try block so that the level settings are loaded even after the rows
    // or weights have failed.
    LoadEtc(ConfigDataHelper::ReadFileContent(kEtcFile, true));
}

void AIMoveStateParamCfgData::LoadParams(const std::optional<std::string>& text) {
    // Without a text the previous rows stay, unlike the weights and level settings, which are
    // cleared first.
    if (!text)
        return;
    const engine::Value parsed = ParseObject(text, kParamFile);
    const auto rows = parsed.AsDict();
    // Both lists are resized together, so one index names the same manoeuvre in each. With an
    // unchanged count the rows are overwritten in place, and a throw midway leaves the remaining
    // entries as they were.
    if (_moveParamList.size() != rows->Count()) {
        _moveParamList.assign(rows->Count(), {});
        _allMoveStateTypeList.assign(rows->Count(), AIMoveStateType::unknown);
    }
    std::size_t index = 0;
    for (const auto& entry : *rows) {
        // A key absent from the file leaves the member's own default: a missing maxHeight stays 0,
        // while an unreadable one opens the bound.
        AIMoveStateParam row;
        row.msType = TypeOrThrow(entry.key, kParamFile);
        if (const auto fields = entry.value.AsDict()) {
            for (const auto& field : *fields) {
                // Keys that match no branch are ignored. An unknown mirror name in symState
                // becomes `unknown` instead of failing, unlike the name of the row itself.
                const std::string& key = field.key;
                const std::string value = Text(field.value);
                if (key == "minHeight")
                    row.minHeight = Bound(value, -kMax);
                else if (key == "maxHeight")
                    row.maxHeight = Bound(value, kMax);
                else if (key == "minDis")
                    row.minDis = Bound(value, -kMax);
                else if (key == "maxDis")
                    row.maxDis = Bound(value, kMax);
                else if (key == "speedScale")
                    row.speedScale = Bound(value, 1.0f);
                else if (key == "agilityScale")
                    row.agilityScale = Bound(value, 1.0f);
                else if (key == "area") {
                    // The list is comma separated: "1,3" gives sectors 1 and 3.
                    row.area.clear();
                    for (const std::string& part : AITableText::Split(value, ','))
                        row.area.push_back(AITableText::ParseInt(part, kParamFile));
                } else if (key == "disFlag")
                    row.disFlag = AITableText::ParseInt(value, kParamFile);
                else if (key == "trend")
                    row.trend = AITableText::ParseInt(value, kParamFile);
                else if (key == "rotFlag")
                    row.rotFlag = AITableText::ParseInt(value, kParamFile);
                else if (key == "relFlag")
                    row.relFlag = AITableText::ParseInt(value, kParamFile);
                else if (key == "dirFlag")
                    row.dirFlag = AITableText::ParseInt(value, kParamFile);
                else if (key == "rotAtFwd")
                    row.rotAtFwd = DataUtil::ParseVector3(value);
                else if (key == "rotAtBak")
                    row.rotAtBak = DataUtil::ParseVector3(value);
                else if (key == "sustain") {
                    // The key is singular but holds a list too: "2,3.5" gives two durations.
                    row.sustains.clear();
                    for (const std::string& part : AITableText::Split(value, ','))
                        row.sustains.push_back(AITableText::ParseFloat(part, kParamFile));
                } else if (key == "symState")
                    row.symStateType = ParseAIMoveStateType(value).value_or(AIMoveStateType::unknown);
                else if (key == "keepTrend")
                    row.keepTrend = AITableText::ParseInt(value, kParamFile) == 1;
            }
        }
        _allMoveStateTypeList[index] = row.msType;
        _moveParamList[index] = std::move(row);
        ++index;
    }
}

void AIMoveStateParamCfgData::LoadWeights(const std::optional<std::string>& text) {
    _stateWeightDic.clear();
    if (!text)
        return;
    const engine::Value parsed = ParseObject(text, kWeightFile);
    for (const auto& entry : *parsed.AsDict()) {
        // Weights are joined by '_' and stand in level order: "10_20_0" means 10 at level 1, 20 at
        // level 2 and 0 at level 3.
        std::vector<float> weights;
        for (const std::string& part : AITableText::Split(Text(entry.value), '_'))
            weights.push_back(AITableText::ParseFloat(part, kWeightFile));
        _stateWeightDic[TypeOrThrow(entry.key, kWeightFile)] = std::move(weights);
    }
}

void AIMoveStateParamCfgData::LoadEtc(const std::optional<std::string>& text) {
    // Clearing first means that an absent or unparsable text leaves the maps empty, and the
    // getters then answer with their defaults.
    _aiKeepSameDirProb.clear();
    _aiSustainScaleDic.clear();
    _aiAdaptiveDiffDic.clear();
    if (!text)
        return;
    const std::optional<engine::Value> parsed = engine::Json::TryParse(*text);
    if (!parsed || !parsed->AsDict())
        return;
    try {
        const auto members = parsed->AsDict();
        // Fills one map from one section, with the level as key. A missing section throws, so all
        // three sections are required.
        const auto read = [&members](const char* key, std::map<std::int32_t, float>& into) {
            const engine::Value* section = members->Find(key);
            const auto levels = section != nullptr ? section->AsDict() : nullptr;
            if (!levels)
                throw engine::FormatError(std::string("aiEtcParam: '") + key + "' holds no object");
            for (const auto& level : *levels)
                into[AITableText::ParseInt(level.key, kEtcFile)] = AITableText::ParseFloat(Text(level.value), kEtcFile);
        };
        read("keepDirProb", _aiKeepSameDirProb);
        read("sustainScale", _aiSustainScaleDic);
        read("adaptiveDiff", _aiAdaptiveDiffDic);
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        // All three maps are emptied together, so a bad sustainScale also discards the keepDirProb
        // values read before it and the settings never come from half a file.
        _aiKeepSameDirProb.clear();
        _aiSustainScaleDic.clear();
        _aiAdaptiveDiffDic.clear();
    }
}

// Gives null when no row has the type, so callers must check.
const AIMoveStateParam* AIMoveStateParamCfgData::GetParam(AIMoveStateType type) const {
    const auto row = std::ranges::find(_moveParamList, type, &AIMoveStateParam::msType);
    return row != _moveParamList.end() ? &*row : nullptr;
}

const AIMoveStateParam* AIMoveStateParamCfgData::GetParamFrom(const std::vector<AIMoveStateType>* from,
                                                              const std::vector<AIMoveStateType>* ignore,
                                                              std::int32_t level, float sqrDistance, std::int32_t area,
                                                              float height) const {
    std::vector<const AIMoveStateParam*> candidates;
    float total = 0.0f;
    for (const AIMoveStateParam& row : _moveParamList) {
        // The null test is needed because IsContains answers false for a null list. A null `from`
        // admits every row, whereas an empty one admits none.
        if (from != nullptr && !IsContains(from, row.msType))
            continue;
        if (IsContains(ignore, row.msType))
            continue;
        if (!row.IsInValidHeight(height) || !row.IsInValidDis(sqrDistance) || !row.IsInValidArea(area))
            continue;
        candidates.push_back(&row);
        // A row with weight 0 still becomes a candidate, but adds nothing to the total and cannot
        // win the draw.
        total += GetWeightValue(row.msType, level);
    }
    // Each round draws afresh over the weight that is still left. With weights 2, 3 and 5, the
    // first row wins with 2/10; otherwise the total falls to 8 and the second wins with 3/8, which
    // is 3/10 overall. Every row so gets its share of the original total.
    for (const AIMoveStateParam* row : candidates) {
        const float weight = GetWeightValue(row->msType, level);
        const float draw = engine::Random::Shared().Range(0.0f, total);
        // The draw must come before this subtraction, since its range has to include the current
        // row's own weight.
        total -= weight;
        if (weight > draw)
            return row;
    }
    // Reached when no row fits or when every fitting row weighs 0, for example at a level beyond
    // the weight lists. The fallback lookup can itself give null if the table lacks that row.
    engine::Log::Error("选择状态失败");
    return GetParam(AIMoveStateType::far_rightHorizIn);
}

const AIMoveStateParam* AIMoveStateParamCfgData::GetParam(std::int32_t level, float sqrDistance, std::int32_t area,
                                                          float height) const {
    return GetParamFrom(nullptr, nullptr, level, sqrDistance, area, height);
}

// The fallback of the draw is not checked against `from`, so the result can be a manoeuvre outside
// the list.
const AIMoveStateParam* AIMoveStateParamCfgData::GetParamWithin(const std::vector<AIMoveStateType>& from,
                                                                std::int32_t level, float sqrDistance,
                                                                std::int32_t area, float height) const {
    return GetParamFrom(&from, nullptr, level, sqrDistance, area, height);
}

// Likewise, the fallback row can come back even when `ignore` names it.
const AIMoveStateParam* AIMoveStateParamCfgData::GetParamWithout(const std::vector<AIMoveStateType>& ignore,
                                                                 std::int32_t level, float sqrDistance,
                                                                 std::int32_t area, float height) const {
    return GetParamFrom(nullptr, &ignore, level, sqrDistance, area, height);
}

// Null means that the weight file has no entry for the type; GetWeightValue turns that into 0.
const std::vector<float>* AIMoveStateParamCfgData::GetWeightList(AIMoveStateType type) const {
    const auto found = _stateWeightDic.find(type);
    return found != _stateWeightDic.end() ? &found->second : nullptr;
}

float AIMoveStateParamCfgData::GetWeightValue(AIMoveStateType type, std::int32_t level) const {
    return GetWeightValue(GetWeightList(type), level);
}

float AIMoveStateParamCfgData::GetWeightValue(const std::vector<float>* weights, std::int32_t level) {
    // Levels count from 1. For the weights 10, 20 and 0, level 2 gives 20, while levels 0 and 4
    // fall outside and give 0.
    if (weights == nullptr || level < 1 || level > static_cast<std::int32_t>(weights->size()))
        return 0.0f;
    return (*weights)[static_cast<std::size_t>(level - 1)];
}

float AIMoveStateParamCfgData::GetAiKeepDirProb(std::int32_t level) const {
    const auto found = _aiKeepSameDirProb.find(level);
    // A level without an entry keeps its direction with even odds.
    return found != _aiKeepSameDirProb.end() ? found->second : 0.5f;
}

float AIMoveStateParamCfgData::GetAiSustainScale(std::int32_t level) const {
    const auto found = _aiSustainScaleDic.find(level);
    // The default factor of 1 leaves durations unchanged.
    return found != _aiSustainScaleDic.end() ? found->second : 1.0f;
}

float AIMoveStateParamCfgData::GetAiAdaptiveDiff(std::int32_t level) const {
    const auto found = _aiAdaptiveDiffDic.find(level);
    return found != _aiAdaptiveDiffDic.end() ? found->second : 0.0f;
}

bool AIMoveStateParamCfgData::IsContains(const std::vector<AIMoveStateType>* list, AIMoveStateType type) {
    // A null list contains nothing, which lets the draw pass null for "ignore none".
    return list != nullptr && std::ranges::find(*list, type) != list->end();
}

} // namespace Zarn
