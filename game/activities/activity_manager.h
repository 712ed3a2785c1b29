#pragma once

#include "engine/base/date_time.h"
#include "engine/base/value.h"
#include "game/activities/activity_periods.h"
#include "game/activities/activity_reward_model.h"
#include "game/activities/activity_type.h"
#include "game/core/base/component_singleton_ac.h"
#include "game/ui/binding/collection.h"
#include "game/ui/pages/bubble_direction.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

class CommonRewardTaskProfile;
struct RewardContentItem;

/// Where one activity type stands: open (`id` above 0: the open period's id, or 1 for an
/// activity without periods) or closed (0), with its tag, date text and title and theme keys.
class ActivityInfo {
public:
    explicit ActivityInfo(ActivityType type);

    ActivityType type;
    std::int32_t id = 0;
    std::string tag;
    std::string duration;
    std::string titleKey;
    std::string themeKey;

    /// "ActTitle_" + title key in the player's language; empty for an empty key.
    std::string Title() const;
    std::string Theme() const;

    /// Computes the state now, by the type's rule; a type without one stays closed, and a rule
    /// whose table fails to load is logged and leaves the type closed.
    void Init();
    /// Runs `Init` when the id it would find now differs from `id`; true when it did.
    bool RefreshStaleIfNeed();
    bool IsExpired() const;
    void Reset();
    /// Opens the record on a period: its id and tag, its dates, and the tag as title and theme.
    void OpenOn(const BasicActivityCfgPeriod& period);

    /// The days a window is open, from its first day to its last: the end is the moment it closes,
    /// so a week that closes at Monday 00:00 reads "Jan 11 – Jan 17", not up to the next Monday.
    static std::string GetTime(engine::DateTime start, engine::DateTime end);
    /// Dates the record with its window [start, end); `DateLine` writes them in the language of
    /// the moment.
    void SetDates(engine::DateTime start, engine::DateTime end);
    /// The window's dates as the player's language writes them now, so that a language chosen
    /// after the registry was filled is the one the pages show; `duration` for an undated record.
    std::string DateLine() const;

private:
    bool _dated = false;
    engine::DateTime _start;
    engine::DateTime _end;
};

/// How the registry knows one activity type, registered by the type's family from its own folder
/// with an `ActivityRuleEntry` at namespace scope.
struct ActivityRule {
    ActivityType type = ActivityType::End;
    /// Fills an open record (the info comes in closed); false leaves it closed.
    bool (*open)(ActivityInfo& info, engine::DateTime now) = nullptr;
    /// The id `open` would find now, for the stale check; null for a type that is never stale.
    std::int32_t (*idNow)(engine::DateTime now) = nullptr;
    /// The rewards to claim now, for the red dots; null for none.
    std::int32_t (*canReceive)() = nullptr;
    /// Whether the open activity is past its own time and sorts behind the timed events.
    bool (*expired)() = nullptr;
    /// Whether today's reward was received, which ends the "new" flag for the day; null for types
    /// whose flag follows the preferences alone.
    bool (*receivedToday)() = nullptr;
};

class ActivityRules {
public:
    static void Register(ActivityRule rule);
    /// The rule of a type, or null.
    static const ActivityRule* Find(ActivityType type);
};

struct ActivityRuleEntry {
    explicit ActivityRuleEntry(ActivityRule rule) { ActivityRules::Register(rule); }
};

/// The registry of the activity centre: a record per type value below `End`, the ordered list of
/// open activities the centre shows as tabs, the claimable counts for the red dots, the "new"
/// flags of activities and bulletins in the player's preferences, and the display helpers the
/// activity pages share. It lives for the run; a new login's profile recomputes every record.
class ActivityManager : public ComponentSingletonAC<ActivityManager> {
public:
    /// The types that can appear in the centre; membership only, the order comes from the sort.
    static const std::vector<ActivityType>& TabList();
    /// The types whose "new" flag comes back every day.
    static const std::vector<ActivityType>& EverydayNewActs();

    /// The player-zone clock.
    static engine::DateTime Now();

    void InitData();
    void RefreshAllData();
    bool TryRefreshStaleData();
    std::vector<const ActivityInfo*> GetAllOpenActivity() const;
    const ActivityInfo* GetActivity(ActivityType type) const;
    std::string GetActivityTag(ActivityType type) const;
    std::string GetActivityTime(ActivityType type) const;

    static std::string GetActivityTaskTitle(ActivityType type, const std::string& targetType,
                                            const std::vector<engine::Value>& args);

    /// Fills a list of reward tiles from a reward string; surplus tiles go.
    static void GetActivityRewardModel(const std::string& rewardText,
                                       Collection<ZarnGUI::ActivityRewardModel>& collection);
    static void GetActivityRewardModel(const std::vector<RewardContentItem>& rewards,
                                       Collection<ZarnGUI::ActivityRewardModel>& collection);
    /// Explains a reward beside the tapped tile: a chest what it holds, anything else what it is,
    /// with the player's amount of a resource. A reward that cannot be explained shows nothing.
    static void ShowOARewardBubble(const RewardContentItem* item, ZarnGUI::BubbleDirection direction);
    /// The text of that explanation for a reward that has no bubble of its own (a chest, a season
    /// treasure box); a resource without a reward text of its own is told by its name and use.
    static std::string OARewardBubbleText(const RewardContentItem& item);

    static bool IsNewActivity(ActivityType type, std::int32_t periodId);
    static void MarkNewActivityViewed(ActivityType type, std::int32_t periodId);
    static bool IsNewBulletin(std::int32_t bulletinId);
    /// Sets a bulletin's "new" flag to seen, when it has one.
    static void MarkBulletinViewed(std::int32_t bulletinId);

    static std::int32_t GetCanReceiveCount(ActivityType type);
    static std::int32_t GetCanReceiveCount_Common(const RewardTaskPeriod* period, CommonRewardTaskProfile& record);
    /// The centre's red dot: over the open list, each activity's claimable count, or 1 when it
    /// has none and is new.
    std::int32_t GetOpenActivityMarkCount() const;

    /// The key of a gear level's title, and of its gear in `gearKey`.
    static std::string GetGearTitle(const std::string& level, std::string& gearKey);

    static void CloseOAPage(bool erasePathRecord);

    const std::vector<ActivityInfo>& AllActivities() const { return _allActivityList; }

protected:
    void Construct() override;
    void Release() override;

private:
    std::vector<ActivityInfo> _allActivityList;
};

} // namespace Zarn
