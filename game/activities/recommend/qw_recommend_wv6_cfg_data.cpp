/*
 * Reads the two task lists, the diamond cost and the channel text from one JSON object, and
 * decides whether a channel is open. Load replaces the lists and throws a FormatError when a
 * required part is missing. The channel test then combines the loaded text with the server's, and
 * both must admit the build's channel.
 */
#include "game/activities/recommend/qw_recommend_wv6_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/game_function_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <algorithm>
#include <cctype>

namespace Zarn {
namespace {

// The parameter is unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Builds one list in the dictionary's order, each entry's key becoming the task id. A missing
// list, a task that is no object or one without "rwd" throws, so no partial list is returned.
std::vector<RecommendTaskItem> Tasks(const engine::ValueDict& root, const char* key) {
    const auto tasks = DataUtil::TryGetDictionary(&root, key);
    if (!tasks)
        throw engine::FormatError(std::string("qWRecommendWV6: \"") + key + "\" is missing");
    std::vector<RecommendTaskItem> list;
    for (const auto& [id, value] : *tasks) {
        const auto* task = value.AsDict().get();
        if (task == nullptr)
            throw engine::FormatError("qWRecommendWV6: the task " + id + " is no object");
        const engine::Value* reward = task->Find("rwd");
        if (reward == nullptr)
            throw engine::FormatError("qWRecommendWV6: the task " + id + " has no \"rwd\"");
        RecommendTaskItem item;
        item.TaskId = id;
        item.TargetAmt = DataUtil::TryGetInt(*task, "amt");
        // A reward that is not a string is turned into text first, so both forms go through the
        // same comma split: "a,b" gives two reward items.
        const std::string text = reward->Is<std::string>() ? reward->Get<std::string>() : reward->ToString();
        for (const std::string& part : DataUtil::ParseStringList(text, ','))
            item.RewardList.emplace_back(std::optional<std::string>(part));
        list.push_back(std::move(item));
    }
    return list;
}

} // namespace

// The lists are emptied before parsing, so text that is no object throws with no earlier tasks
// left behind.
void QWRecommendWV6CfgData::Load(const std::optional<std::string>& text) {
    RecommendTask.clear();
    WV6Task.clear();
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr)
        throw engine::FormatError("qWRecommendWV6: the file is no JSON object");
    RecommendTask = Tasks(*root, "RecommendTask");
    DiamondCost = DataUtil::TryGetInt(*root, "DiamondCost");
    const engine::Value* channel = root->Find("ChannelId");
    if (channel == nullptr)
        throw engine::FormatError("qWRecommendWV6: \"ChannelId\" is missing");
    // A channel written as a number is accepted too, as its text.
    ChannelId = channel->Is<std::string>() ? channel->Get<std::string>() : channel->ToString();
    WV6Task = Tasks(*root, "WV6Task");
}

// The task id is part of the text's key: "t1" looks up "RecommendTask_t1", so each task id needs
// its own entry.
std::string QWRecommendWV6CfgData::GetWV6TaskDesc(const std::string& taskId, std::int32_t targetAmt) {
    return LanguageManager::GetValue("RecommendTask_" + taskId, targetAmt);
}

std::string QWRecommendWV6CfgData::GetKQ3TaskDesc(std::int32_t targetAmt) {
    return LanguageManager::GetValue("RecommendTask_InviteFriend", targetAmt);
}

bool QWRecommendWV6CfgData::ChannelBeOpen() const {
    return ChannelBeOpen(ProfileMgr::GameFunctionProfile()->ChannelsByServer(), ChannelId, GameConfig::ChannelId());
}

// Missing or empty text on either side closes the activity, and "*" admits every channel on its
// side. Otherwise the channel must occur within the text, ignoring case. With "*" from the server
// and "Oppo,Vivo" in the table, "OPPO" is open; with an empty table text it is closed.
bool QWRecommendWV6CfgData::ChannelBeOpen(const std::optional<std::string>& byServer, const std::string& byTable,
                                          const std::string& channel) {
    const std::string own = Lower(channel);
    if (!byServer || byServer->empty())
        return false;
    if (*byServer != "*" && Lower(*byServer).find(own) == std::string::npos)
        return false;
    if (byTable.empty())
        return false;
    if (byTable == "*")
        return true;
    return Lower(byTable).find(own) != std::string::npos;
}

} // namespace Zarn
