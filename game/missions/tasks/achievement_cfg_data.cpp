/*
 * Parses the achievement table into two indexes, one by id and one by tag, plus a list of the
 * tags. Load rebuilds the three together, and the lookups hand out pointers and references into
 * them, so a result must not be held across a reload.
 */
#include "game/missions/tasks/achievement_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"

#include <algorithm>

namespace Zarn {
namespace {

std::int32_t IntOr0(const engine::ValueDict& row, const char* key) {
    const engine::Value* value = row.Find(key);
    return value != nullptr && !value->IsNone() ? value->ToInt32() : 0;
}

} // namespace

const Achievement* AchievementCfgData::GetAchievement(std::int32_t id) const {
    const auto found = _achievemens.find(id);
    return found != _achievemens.end() ? &found->second : nullptr;
}

// The index operator adds an empty group for an unknown tag, which is why this method is not
// const. The tag list is not touched by that.
const std::vector<Achievement>& AchievementCfgData::GetAchievementList(const std::string& tag) {
    return _achievementListData[tag];
}

bool AchievementCfgData::IsLastAchievementWithSameTag(std::int32_t id) const {
    const Achievement* achievement = GetAchievement(id);
    if (achievement == nullptr)
        return true;
    const auto group = _achievementListData.find(achievement->tag);
    // Load sorts each group by id, so the back is the highest one. The group may be empty because
    // GetAchievementList can have added it.
    return group == _achievementListData.end() || group->second.empty() || group->second.back().id == id;
}

void AchievementCfgData::Load(const std::optional<std::string>& text) {
    _achievemens.clear();
    _achievementListData.clear();
    _allTags.clear();
    if (!text)
        return;
    try {
        const auto root = engine::Json::Parse(*text).AsDict();
        if (root == nullptr)
            throw engine::FormatError("achievementData is not a JSON object");
        for (const auto& [idText, value] : *root) {
            const auto id = engine::NumberParse::TryParseInt32(idText);
            if (!id)
                throw engine::FormatError("achievementData: \"" + idText + "\" is not an id");
            const auto row = value.AsDict();
            if (row == nullptr)
                throw engine::FormatError("achievementData: the achievement " + idText + " is not an object");
            const engine::Value* tag = row->Find("tag");
            Achievement achievement{*id, tag != nullptr && !tag->IsNone() ? tag->ToString() : std::string(),
                                    IntOr0(*row, "cond"), IntOr0(*row, "rwd")};
            // A tag is listed when its first achievement turns up, so it appears once however many
            // share it.
            auto [group, fresh] = _achievementListData.try_emplace(achievement.tag);
            if (fresh)
                _allTags.push_back(achievement.tag);
            // The group takes a copy first, because the next line moves the achievement away.
            group->second.push_back(achievement);
            _achievemens[*id] = std::move(achievement);
        }
        // Callers rely on this order to find the active and the last achievement: ids 12, 10, 11
        // become 10, 11, 12.
        for (auto& [tag, group] : _achievementListData)
            std::sort(group.begin(), group.end(),
                      [](const Achievement& a, const Achievement& b) { return a.id < b.id; });
    } catch (const std::exception& error) {
        // Rows read before the error are dropped too, so the two indexes and the tag list never
        // disagree.
        _achievemens.clear();
        _achievementListData.clear();
        _allTags.clear();
        engine::Log::Exception(error, "achievementData");
    }
}

} // namespace Zarn
