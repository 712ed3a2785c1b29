#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace Zarn {

enum class GameMode : std::int32_t;

/// Turns the player's total experience into a level and the progress within it, from the level
/// curve "expData" (each level's least total experience), and holds the experience rewards of the
/// campaign-map modes ("expSource"). It reads both files itself.
class ExpCfgData : public TextCfgData {
public:
    static constexpr std::int32_t kUnreachable = 2147483647;

    ExpCfgData();

    std::string ConfigFileName() const override { return {}; }
    bool IsRelativeToFile(std::string_view fileName) const override;

    /// The highest level of the curve; 0 before the first load.
    std::int32_t MaxLevel() const { return _maxLevel; }
    /// The least total experience of the level, clamped into 1 to `MaxLevel`; `kUnreachable` for
    /// a level the curve lacks.
    std::int32_t GetMinExp(std::int32_t _level) const;
    /// From the start of the level to the start of the next; `kUnreachable` at the top.
    std::int32_t GetLevelUpNeedExp(std::int32_t _level) const;
    /// The highest level whose least experience is reached; at least 1.
    std::int32_t GetLevel(std::int32_t _exp) const;
    /// The fraction of the current level already done; near 0 at the top level.
    float CalcLevelProgress(std::int32_t _exp) const;
    /// The reward of a campaign-map mode for `arg`: the amount under the greatest key not above it.
    std::int32_t GetRewardExp(GameMode gameMode, std::int32_t arg) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    void LoadLevels(const std::optional<std::string>& text);
    void LoadSources(const std::optional<std::string>& text);

    std::map<std::int32_t, std::int32_t> _expDataDic;
    std::int32_t _maxLevel = 0;
    std::unordered_map<std::string, std::map<std::int32_t, std::int32_t>> _expSourceDataDic;
    std::unordered_map<GameMode, std::string> _expSourceCfg;
};

} // namespace Zarn
