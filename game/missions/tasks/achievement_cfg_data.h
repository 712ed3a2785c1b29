#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zarn {

enum class AchievementState : std::int32_t { Working = 0, WaitReceive = 1, Received = 2 };

/// One achievement: its group (tag), the count that reaches it and the diamonds it pays.
struct Achievement {
    std::int32_t id = 0;
    std::string tag;
    std::int32_t condition = 0;
    std::int32_t reward = 0;
};

/// "achievementData": id → {"tag", "cond", "rwd"}. A group (a tag) holds one to three
/// achievements, its stars, in the order of their ids. A text that is no object, or an id that is
/// no integer, spoils the load: the error is logged and the table is left empty.
class AchievementCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "achievementData"; }

    const Achievement* GetAchievement(std::int32_t id) const;
    /// The group's achievements by id; an unknown tag gets an empty group.
    const std::vector<Achievement>& GetAchievementList(const std::string& tag);
    std::vector<std::string> GetAllAchievementTag() const { return _allTags; }
    /// True for the group's last achievement, and for an id the table does not know.
    bool IsLastAchievementWithSameTag(std::int32_t id) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<std::int32_t, Achievement> _achievemens;
    std::map<std::string, std::vector<Achievement>> _achievementListData;
    std::vector<std::string> _allTags;
};

} // namespace Zarn
