/*
 * Reads the league's JSON text into reward and goal lists and answers lookups on them. Load fills
 * the public members, and the small parsers below throw on a key they cannot read, which ends the
 * load in its one catch. GetTask then serves goals by position, and IsActActive asks IsOpenFor
 * about this build's channel.
 */
#include "game/activities/invite/invite_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/reflect/type_info.h"
#include "game/core/data/data_util.h"
#include "game/data/config/game_config.h"
#include "game/data/tables/cfg_data_utils.h"

#include <algorithm>

namespace Zarn {
namespace {

// Throws instead of falling back to a default, so a malformed key ends the load; `what` says in
// the log which kind of key it was.
std::int32_t Decimal(std::string_view text, std::string_view what) {
    const auto number = engine::NumberParse::TryParseInt32(text);
    if (!number)
        throw engine::FormatError(std::string(what) + " \"" + std::string(text) + "\" is no decimal integer");
    return *number;
}

/// A member of `InviteTaskType` by its name or its number.
InviteTaskType TaskType(const std::string& name) {
    // A text that parses as a number is never looked up as a name: "1" gives Level, while "7" is
    // out of range and falls through to the throw.
    if (const auto number = engine::NumberParse::TryParseInt32(name)) {
        if (*number >= 0 && *number <= static_cast<std::int32_t>(InviteTaskType::Rank))
            return static_cast<InviteTaskType>(*number);
    } else if (const engine::TypeInfo* type = engine::Reflection::Of<InviteTaskType>()) {
        if (const auto value = type->EnumValue(name))
            return static_cast<InviteTaskType>(*value);
    }
    throw engine::FormatError("\"" + name + "\" names no kind of league goal");
}

// A reward value that is not a string is turned into its text, so the reward parser gets a string
// either way.
std::string RewardText(const engine::Value& value) {
    return value.Is<std::string>() ? value.Get<std::string>() : value.ToString();
}

} // namespace

// The pointer leads into the list itself, so it holds only until the next Load clears or refills
// that list.
const InviteTask* InviteCfgData::GetTask(bool isInvite, std::int32_t index) const {
    const auto& list = Tasks(isInvite);
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

bool InviteCfgData::IsActActive() const {
    return IsOpenFor(GameConfig::ChannelId());
}

bool InviteCfgData::IsOpenFor(const std::string& channelId) const {
    if (channelList.empty() || channelList.front().empty())
        return false;
    // Only the first entry counts as the wildcard: "*,a" opens every channel, whereas "a,*" is
    // matched entry by entry.
    if (channelList.front() == "*")
        return true;
    return std::find(channelList.begin(), channelList.end(), channelId) != channelList.end();
}

void InviteCfgData::Load(const std::optional<std::string>& text) {
    try {
        const auto root = engine::Json::Parse(text.value_or("")).AsDict();
        if (root == nullptr)
            throw engine::FormatError("invite is not a JSON object");
        BindRewards = CfgDataUtils::ParseRewardList(DataUtil::TryGetString(*root, "bindRewards"));
        InviteTaskList.clear();
        Num = DataUtil::TryGetInt(*root, "num");
        Level = DataUtil::TryGetInt(*root, "level");
        Day = DataUtil::TryGetInt(*root, "day");
        // The channels and limits are read before the goals, so a goal that throws still leaves
        // them set.
        const std::string channels = DataUtil::TryGetString(*root, "channel");
        channelList = DataUtil::ParseStringList(channels, ',');
        const auto inviteTasks = DataUtil::TryGetDictionary(root.get(), "inviteTasks");
        const auto leagueTasks = DataUtil::TryGetDictionary(root.get(), "leagueTasks");
        if (inviteTasks == nullptr || leagueTasks == nullptr)
            throw engine::FormatError("invite has no \"inviteTasks\" or \"leagueTasks\" object");
        // A goal's index is its place in this iteration, and the index picks its bit in the
        // received mask; reordering the keys would move players' received marks to other goals.
        for (const auto& [key, value] : *inviteTasks) {
            if (InviteTaskList.size() == kMaxTasks)
                throw engine::FormatError("invite holds more than 31 invite goals");
            InviteTask task;
            task.Type = InviteTaskType::Invite;
            task.TargetAmount = Decimal(key, "an invite goal's count");
            task.Rewards = CfgDataUtils::ParseRewardList(RewardText(value));
            InviteTaskList.push_back(std::move(task));
        }
        LeagueTaskList.clear();
        for (const auto& [key, value] : *leagueTasks) {
            if (LeagueTaskList.size() == kMaxTasks)
                throw engine::FormatError("invite holds more than 31 league goals");
            // "Level_10" splits into "Level" and "10", giving kind Level with Data 10; parts after
            // the second are ignored.
            const std::vector<std::string> parts = DataUtil::ParseStringList(key, '_');
            if (parts.size() < 2)
                throw engine::FormatError("the league goal \"" + key + "\" has no threshold");
            InviteTask task;
            task.Type = TaskType(parts[0]);
            task.TargetAmount = 1;
            task.Data = Decimal(parts[1], "a league goal's threshold");
            task.Rewards = CfgDataUtils::ParseRewardList(RewardText(value));
            LeagueTaskList.push_back(std::move(task));
        }
    } catch (const std::exception& error) {
        // A goal is appended only once its rewards are parsed, so the one that failed is left out
        // whole.
        engine::Log::Exception(error, "invite");
    }
}

} // namespace Zarn
