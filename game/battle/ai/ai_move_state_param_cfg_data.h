#pragma once

#include "game/battle/ai/ai_move_state_param.h"
#include "game/battle/ai/ai_move_state_type.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Zarn {

/// The computer pilots' manoeuvre tables in one object, read from three files: the rows of
/// "aiMoveStateParam", the per-level weights of "aiMoveStateWeight", and from "aiEtcParam" the
/// per-level chance of keeping the turn direction, the factor on manoeuvre durations and the
/// adaptive difficulty. It draws the next manoeuvre: the rows that fit the plane's height,
/// distance and sector, taken by weight.
class AIMoveStateParamCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return ""; }
    bool IsRelativeToFile(std::string_view fileName) const override;

    const AIMoveStateParam* GetParam(AIMoveStateType type) const;
    /// The weighted draw among `from` (every row when null) less `ignore`; the `far_rightHorizIn`
    /// row, with an error logged, when nothing can be drawn.
    const AIMoveStateParam* GetParamFrom(const std::vector<AIMoveStateType>* from,
                                         const std::vector<AIMoveStateType>* ignore, std::int32_t level,
                                         float sqrDistance, std::int32_t area, float height) const;
    const AIMoveStateParam* GetParam(std::int32_t level, float sqrDistance, std::int32_t area, float height) const;
    const AIMoveStateParam* GetParamWithin(const std::vector<AIMoveStateType>& from, std::int32_t level,
                                           float sqrDistance, std::int32_t area, float height) const;
    const AIMoveStateParam* GetParamWithout(const std::vector<AIMoveStateType>& ignore, std::int32_t level,
                                            float sqrDistance, std::int32_t area, float height) const;

    const std::vector<float>* GetWeightList(AIMoveStateType type) const;
    float GetWeightValue(AIMoveStateType type, std::int32_t level) const;
    static float GetWeightValue(const std::vector<float>* weights, std::int32_t level);
    float GetAiKeepDirProb(std::int32_t level) const;
    float GetAiSustainScale(std::int32_t level) const;
    float GetAiAdaptiveDiff(std::int32_t level) const;
    static bool IsContains(const std::vector<AIMoveStateType>* list, AIMoveStateType type);

    const std::vector<AIMoveStateParam>& Rows() const { return _moveParamList; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::unordered_map<AIMoveStateType, std::vector<float>, AIMoveStateTypeComparer, AIMoveStateTypeComparer>
        _stateWeightDic;
    std::vector<AIMoveStateParam> _moveParamList;
    std::vector<AIMoveStateType> _allMoveStateTypeList;
    std::map<std::int32_t, float> _aiKeepSameDirProb;
    std::map<std::int32_t, float> _aiSustainScaleDic;
    std::map<std::int32_t, float> _aiAdaptiveDiffDic;

    void LoadParams(const std::optional<std::string>& text);
    void LoadWeights(const std::optional<std::string>& text);
    void LoadEtc(const std::optional<std::string>& text);
};

} // namespace Zarn
