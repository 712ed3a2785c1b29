#pragma once

#include "engine/base/date_time.h"
#include "engine/base/value.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// A period of a timed activity: its id (0 means none to the registry), the tag that names its
/// texts and art, and its window on the player-zone clock. Open strictly between start and end.
struct BasicActivityCfgPeriod {
    std::int32_t id = 0;
    std::string tag;
    engine::DateTime startTime;
    engine::DateTime endTime;

    bool IsActive(engine::DateTime now) const { return startTime < now && now < endTime; }
};

/// A task of a period: the kind of progress it counts (the key into the progress record's
/// amounts), the amount that completes it and its reward string.
struct RewardTaskCfgItem {
    std::string targetType;
    std::int32_t targetAmount = 0;
    std::string reward;

    virtual ~RewardTaskCfgItem() = default;
    virtual std::string ToString() const;
};

/// A fight task, with the restriction ("lt", "lv") of which fights count and where its go button
/// sends the player.
struct FightRewardTaskCfgItem : RewardTaskCfgItem {
    std::string limitType;
    std::string limitValue;

    std::string ToString() const override;
};

/// A period with tasks; a task's index in the list is its task index (at most 31, one received
/// bit each).
struct RewardTaskPeriod : BasicActivityCfgPeriod {
    std::vector<std::shared_ptr<const RewardTaskCfgItem>> taskList;

    std::string ToString() const;
};

/// A period of a share task: how many shares it takes and what it pays.
struct RewardSharePeriod : BasicActivityCfgPeriod {
    std::int32_t targetCount = 0;
    std::string reward;
};

/// The reading of the period format every period table of the activity centre shares: a JSON
/// array of {"id", "tag", "s", "h", ...}. Numbers may come as texts; "s" and "h" are required.
class ActivityPeriodFormat {
public:
    static constexpr std::int32_t kMaxTasks = 31;

    /// The elements of a period table's text; throws when it is not an array.
    static std::vector<std::shared_ptr<engine::ValueDict>> Rows(const std::string& text, const std::string& fileName);
    /// Fills id, tag and window from one element; throws when "s" or "h" is missing or malformed.
    static void ReadBasic(const engine::ValueDict& row, BasicActivityCfgPeriod& period);
    /// The tasks under "task"; throws when the key is missing or no array, or holds over 31 tasks.
    static std::vector<std::shared_ptr<const RewardTaskCfgItem>> ReadTasks(const engine::ValueDict& row,
                                                                           bool fightTasks);
    /// A text member read leniently: a number becomes its text, a missing or null one empty.
    static std::string Text(const engine::ValueDict& row, const char* key);
    /// The window's date text of the registry: "2021-02-10 ~ 2021-02-17".
    static std::string DateText(engine::DateTime start, engine::DateTime end);

    /// The first period of a list open at `now`, or null.
    template <typename P>
    static std::shared_ptr<const P> ActiveOf(const std::vector<std::shared_ptr<const P>>& list, engine::DateTime now) {
        for (const auto& period : list) {
            if (period->IsActive(now))
                return period;
        }
        return nullptr;
    }
    /// The first period of a list with that id, or null.
    template <typename P>
    static std::shared_ptr<const P> ById(const std::vector<std::shared_ptr<const P>>& list, std::int32_t id) {
        for (const auto& period : list) {
            if (period->id == id)
                return period;
        }
        return nullptr;
    }
};

/// A table of periods with tasks, in the order searched. The resource and fight activities'
/// tables derive from one of the two bases below and give their file name.
class CommonActivityRewardTaskCfgData : public TextCfgData {
public:
    /// The first period open at `now` (strictly inside its window), or null.
    virtual std::shared_ptr<const RewardTaskPeriod> GetActivePeriod(engine::DateTime now) const;
    virtual std::shared_ptr<const RewardTaskPeriod> GetPeriod(std::int32_t id) const;
    virtual const std::vector<std::shared_ptr<const RewardTaskPeriod>>& GetAllPeriod() const { return _periods; }

protected:
    explicit CommonActivityRewardTaskCfgData(bool fightTasks) : _fightTasks(fightTasks) {}
    void Load(const std::optional<std::string>& text) override;

private:
    bool _fightTasks;
    std::vector<std::shared_ptr<const RewardTaskPeriod>> _periods;
};

/// Periods whose tasks count resources charged or spent.
class CommonActivityResRwdCfgData : public CommonActivityRewardTaskCfgData {
protected:
    CommonActivityResRwdCfgData() : CommonActivityRewardTaskCfgData(false) {}
};

/// Periods whose tasks count fights, each with its restriction.
class CommonActivityFightRwdCfgData : public CommonActivityRewardTaskCfgData {
protected:
    CommonActivityFightRwdCfgData() : CommonActivityRewardTaskCfgData(true) {}
};

} // namespace Zarn
