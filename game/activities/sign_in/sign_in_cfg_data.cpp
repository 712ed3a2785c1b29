/*
 * Turns the two reward tables from JSON text into lookups by scheme and day. Each Load empties its
 * container first, so a reload replaces the old entries, and throws a FormatError when the JSON
 * has the wrong shape. The getters read what Load stored and do not throw for an unknown index:
 * they clamp it or return an empty value.
 */
#include "game/activities/sign_in/sign_in_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"

#include <algorithm>

namespace Zarn {

void SignInCfgData::Load(const std::optional<std::string>& text) {
    rewardList.clear();
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto schemes = parsed ? parsed->AsList() : nullptr;
    if (schemes == nullptr)
        throw engine::FormatError("signInReward is no array of schemes");
    for (const engine::Value& element : *schemes) {
        const auto days = element.AsList();
        if (days == nullptr)
            throw engine::FormatError("a sign-in scheme is no array");
        std::vector<std::string> scheme;
        for (const engine::Value& day : *days) {
            // A null day keeps its place as an empty text so that later days do not shift: in
            // ["a", null, "b"] day 3 stays at index 2.
            if (day.IsNone())
                scheme.emplace_back();
            else if (day.Is<std::string>())
                scheme.push_back(day.Get<std::string>());
            else
                throw engine::FormatError("a sign-in day's reward is no text");
        }
        rewardList.push_back(std::move(scheme));
    }
}

std::vector<std::string> SignInCfgData::GetWeeklyRewardScheme(std::int32_t schemeIdx) const {
    // Must come before the clamp, whose upper bound would otherwise be -1, below its lower bound.
    // With three schemes, index 5 gives scheme 2 and index -1 gives scheme 0.
    if (rewardList.empty())
        return {};
    const auto last = static_cast<std::int32_t>(rewardList.size()) - 1;
    return rewardList[static_cast<std::size_t>(std::clamp(schemeIdx, 0, last))];
}

// Only the scheme index is clamped. Index 7 of a seven-day scheme gives an empty text and does not
// repeat day 7.
std::string SignInCfgData::GetDailyReward(std::int32_t schemeIdx, std::int32_t rewardIdx) const {
    const std::vector<std::string> scheme = GetWeeklyRewardScheme(schemeIdx);
    if (rewardIdx < 0 || rewardIdx >= static_cast<std::int32_t>(scheme.size()))
        return {};
    return scheme[static_cast<std::size_t>(rewardIdx)];
}

void RegisterRewardCfgData::Load(const std::optional<std::string>& text) {
    _rewardDic.clear();
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr)
        throw engine::FormatError("registerReward is no object");
    _rewardDays = DataUtil::TryGetInt(*root, "open");
    _maxAppearDays = DataUtil::TryGetInt(*root, "max");
    const auto rewards = DataUtil::TryGetDictionary(root.get(), "reward");
    if (rewards == nullptr)
        throw engine::FormatError("registerReward has no \"reward\" object");
    for (const auto& [key, value] : *rewards) {
        const auto day = engine::NumberParse::TryParseInt32(key);
        if (!day)
            throw engine::FormatError("the registration day \"" + key + "\" is no number");
        // A reward that is not text is kept in its printed form, where the weekly table throws.
        std::string reward = value.Is<std::string>() ? value.Get<std::string>() : value.ToString();
        // Days are matched as numbers, so a later key that parses to the same day replaces the
        // earlier text.
        const auto same = std::ranges::find(_rewardDic, *day, &std::pair<std::int32_t, std::string>::first);
        if (same != _rewardDic.end())
            same->second = std::move(reward);
        else
            _rewardDic.emplace_back(*day, std::move(reward));
    }
}

std::string RegisterRewardCfgData::GetRewardStr(std::int32_t dayIdx) const {
    const auto found = std::ranges::find(_rewardDic, dayIdx, &std::pair<std::int32_t, std::string>::first);
    return found != _rewardDic.end() ? found->second : std::string();
}

} // namespace Zarn
