#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// The weekly sign-in's reward schemes, file "signInReward": an array of schemes, each an array
/// of reward texts, entry n - 1 being day n's. The server assigns each player a scheme a week.
class SignInCfgData : public TextCfgData {
public:
    std::vector<std::vector<std::string>> rewardList;

    std::string ConfigFileName() const override { return "signInReward"; }

    /// The scheme at `schemeIdx`, clamped to the schemes there are; empty without any.
    std::vector<std::string> GetWeeklyRewardScheme(std::int32_t schemeIdx) const;
    /// Day `rewardIdx + 1`'s reward of a scheme; empty past its days.
    std::string GetDailyReward(std::int32_t schemeIdx, std::int32_t rewardIdx) const;

protected:
    void Load(const std::optional<std::string>& text) override;
};

/// The newcomer's days, file "registerReward": {"open": reward days, "max": the window in days
/// from the registration day's midnight, "reward": {"1": day 1's reward text, ...}}. A day's
/// text may hold two rewards joined by a comma.
class RegisterRewardCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "registerReward"; }

    std::int32_t RewardDays() const { return _rewardDays; }
    std::int32_t MaxAppearDays() const { return _maxAppearDays; }
    /// The reward text of a day (from 1); empty for a day without one.
    std::string GetRewardStr(std::int32_t dayIdx) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::int32_t _rewardDays = 0;
    std::int32_t _maxAppearDays = 0;
    std::vector<std::pair<std::int32_t, std::string>> _rewardDic;
};

} // namespace Zarn
