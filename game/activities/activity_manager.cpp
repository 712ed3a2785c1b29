/*
 * Keeps one record per activity type saying whether it is open now, under which period id and with
 * which dates, and answers what the activity pages ask about it. What sets the types apart comes
 * from a table of rules: a record resets itself and then lets its rule's open hook fill it in. The
 * manager holds the records in a vector indexed by enum value, so rules have to be registered
 * before the records are built or next refreshed. An id above zero marks an open activity, and the
 * open list, the stale check and the mark count rest on that. Whether an activity or bulletin is
 * still "new" is kept in the local preferences, and the remaining code turns rewards into texts
 * and bubbles.
 */
#include "game/activities/activity_manager.h"

#include "game/activities/common_reward_task_profile.h"
#include "game/activities/reward_task_state.h"

#include "engine/base/enum_types.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/scene/game_object.h"
#include "game/chests/chest_workflows.h"
#include "game/chests/reward_content_item.h"
#include "game/core/base/messenger.h"
#include "game/core/data/data_util.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/missions/battle/activity_clock.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/progression/plane_lookup.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>
#include <map>

namespace Zarn {
namespace {

// The table is built on the first call, so Register works even from another source file's static
// initialiser, whatever order those run in. Map nodes don't move, so a pointer handed out by Find
// stays good while further rules are added.
std::map<ActivityType, ActivityRule>& Rules() {
    static std::map<ActivityType, ActivityRule> rules;
    return rules;
}

// An empty key, which is what a closed activity has, gives an empty text instead of a lookup of
// the bare prefix.
std::string Localized(const std::string& prefix, const std::string& key) {
    return key.empty() ? std::string() : LanguageManager::GetValue(prefix + key);
}

/// The sort of the open list: by value, except that an expired activity of the 100s goes behind
/// the 200s (and before the 300s).
std::int32_t SortKey(const ActivityInfo& info) {
    // Activity 150 sorts at 1500000 while it runs and at 2990150 once expired; 299 sorts at
    // 2990000 and 300 at 3000000, so it lands between them. Adding the value keeps expired
    // activities in order among themselves and every key distinct.
    const auto value = static_cast<std::int32_t>(info.type);
    if (value >= 100 && value < 200 && info.IsExpired())
        return 299 * 10000 + value;
    return value * 10000;
}

const PlayerPrefsWithKeyWrapper& Prefs() {
    return ProfileMgr::LocalUserProfile()->Prefs();
}

bool IsEverydayNew(ActivityType type) {
    const auto& types = ActivityManager::EverydayNewActs();
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The period id is part of the key, so the next period of the same activity starts out as new
// again.
std::string NewKey(ActivityType type, std::int32_t periodId) {
    return "OANew_" + ActivityTypeName(type) + "_" + std::to_string(periodId);
}

// The stored text is the moment MarkNewActivityViewed wrote. Text that doesn't parse counts as not
// viewed, and the year is compared as well because the day of the year repeats.
bool ViewedToday(const std::string& key) {
    const auto viewed = engine::DateTime::TryParse(Prefs().GetString(key));
    if (!viewed)
        return false;
    const engine::DateTime now = ActivityManager::Now();
    return viewed->Year() == now.Year() && viewed->DayOfYear() == now.DayOfYear();
}

} // namespace

ActivityInfo::ActivityInfo(ActivityType activityType) : type(activityType) {
    Init();
}

std::string ActivityInfo::Title() const {
    return Localized("ActTitle_", titleKey);
}

std::string ActivityInfo::Theme() const {
    return Localized("ActTheme_", themeKey);
}

// The type stays, since it names the rule to ask. The old start and end may stay too: with _dated
// false, DateLine doesn't look at them.
void ActivityInfo::Reset() {
    id = 0;
    tag.clear();
    duration.clear();
    _dated = false;
    titleKey.clear();
    themeKey.clear();
}

// Title and theme share the period's tag as their key and differ only in the prefix: a tag "X" is
// looked up as "ActTitle_X" and "ActTheme_X".
void ActivityInfo::OpenOn(const BasicActivityCfgPeriod& period) {
    id = period.id;
    tag = period.tag;
    SetDates(period.startTime, period.endTime);
    titleKey = period.tag;
    themeKey = period.tag;
}

// Starts from an empty record, so nothing of an earlier period survives. A missing rule, a missing
// open hook, a hook that returns false and one that throws all end the same way, with id 0, which
// means closed.
void ActivityInfo::Init() {
    Reset();
    const ActivityRule* rule = ActivityRules::Find(type);
    if (rule == nullptr || rule->open == nullptr)
        return;
    try {
        // The hook may have filled in some fields before refusing, so they are wiped again; a
        // leftover id above zero would list the activity as open.
        if (!rule->open(*this, ActivityManager::Now()))
            Reset();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "activity " + ActivityTypeName(type));
        Reset();
    }
}

// Compares the id the rule gives for this moment with the one held and rebuilds the record only if
// they differ. For this to settle, idNow has to agree with the id that open sets, including 0 for
// closed; otherwise each call rebuilds and reports a change.
bool ActivityInfo::RefreshStaleIfNeed() {
    const ActivityRule* rule = ActivityRules::Find(type);
    if (rule == nullptr || rule->idNow == nullptr)
        return false;
    // If the hook throws, this stays 0: an open activity is then rebuilt through Init, and a
    // closed one is left as it is.
    std::int32_t now = 0;
    try {
        now = rule->idNow(ActivityManager::Now());
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "activity " + ActivityTypeName(type));
    }
    if (now == id)
        return false;
    Init();
    return true;
}

bool ActivityInfo::IsExpired() const {
    const ActivityRule* rule = ActivityRules::Find(type);
    return rule != nullptr && rule->expired != nullptr && rule->expired();
}

// The end is exclusive. A period from 1 May 00:00 to 4 May 00:00 has its last second on 3 May at
// 23:59:59, so it reads as 1 to 3 May. An end at or before the start names the start day twice.
std::string ActivityInfo::GetTime(engine::DateTime start, engine::DateTime end) {
    // The last second still open names the last day.
    const engine::DateTime last = end > start ? end.AddSeconds(-1) : start;
    return ActivityPeriodFormat::DateText(start, last);
}

void ActivityInfo::SetDates(engine::DateTime start, engine::DateTime end) {
    _dated = true;
    _start = start;
    _end = end;
    duration = GetTime(start, end);
}

// A dated record is formatted afresh from its two moments at each call; one without dates gives
// whatever duration holds.
std::string ActivityInfo::DateLine() const {
    return _dated ? GetTime(_start, _end) : duration;
}

// A second rule for the same type replaces the first in place, so pointers already obtained from
// Find then see the new one.
void ActivityRules::Register(ActivityRule rule) {
    Rules()[rule.type] = rule;
}

const ActivityRule* ActivityRules::Find(ActivityType type) {
    const auto& rules = Rules();
    const auto found = rules.find(type);
    return found != rules.end() ? &found->second : nullptr;
}

// Only types in this list can appear among the open activities, even if their record has an id.
// The order here has no effect on GetAllOpenActivity, which sorts its result.
const std::vector<ActivityType>& ActivityManager::TabList() {
    static const std::vector<ActivityType> tabs{
        ActivityType::PilotLeague,      ActivityType::CNNewYearDouble, ActivityType::Overview,
        ActivityType::DailyFight,       ActivityType::NewbiePlane,     ActivityType::SumFight,
        ActivityType::FestivalLogin,    ActivityType::BigFight,        ActivityType::RegisterReward,
        ActivityType::SignReward,       ActivityType::DailyCharge,     ActivityType::SumCharge,
        ActivityType::DailyConsume,     ActivityType::SumConsume,      ActivityType::Fundation,
        ActivityType::DailyPeriod,      ActivityType::DailyShare,      ActivityType::FestivalShare,
        ActivityType::FestivalExchange, ActivityType::SeasonManual,    ActivityType::WeekendGratia,
        ActivityType::GiftCode,         ActivityType::QWRecommendWV6,
    };
    return tabs;
}

// These types become new again each day: their preference holds the date of the last view instead
// of the number the other types use.
const std::vector<ActivityType>& ActivityManager::EverydayNewActs() {
    static const std::vector<ActivityType> types{ActivityType::PilotLeague};
    return types;
}

engine::DateTime ActivityManager::Now() {
    return ActivityClock::Current().Now();
}

void ActivityManager::Construct() {
    GetGameObject().SetName("ActivityManager");
    InitData();
    // Every record is the signed-in player's: a new login's profile recomputes them all, so that
    // nothing of the previous account's activities stays listed.
    Messenger<>::AddListener("MSG_LoginProfileLoaded", {this, &ActivityManager::RefreshAllData});
}

// The object and method must be the same pair that Construct added, or the login message would go
// on calling this manager.
void ActivityManager::Release() {
    Messenger<>::RemoveListener("MSG_LoginProfileLoaded", {this, &ActivityManager::RefreshAllData});
}

// Position equals enum value, and GetActivity indexes by it, so no value may be skipped. Each
// record's constructor already runs Init. Rebuilding the list invalidates pointers handed out by
// GetActivity and GetAllOpenActivity, whereas RefreshAllData rewrites the records in place.
void ActivityManager::InitData() {
    _allActivityList.clear();
    _allActivityList.reserve(static_cast<std::size_t>(ActivityType::End));
    for (std::int32_t value = 0; value < static_cast<std::int32_t>(ActivityType::End); ++value)
        _allActivityList.emplace_back(static_cast<ActivityType>(value));
}

void ActivityManager::RefreshAllData() {
    for (ActivityInfo& info : _allActivityList)
        info.Init();
}

bool ActivityManager::TryRefreshStaleData() {
    bool changed = false;
    // The refresh stands on the left of the "or" so that it runs for each record; the other way
    // round, the first change would short-circuit the rest and leave them stale.
    for (ActivityInfo& info : _allActivityList)
        changed = info.RefreshStaleIfNeed() || changed;
    return changed;
}

// The pointers lead into the manager's own list and are borrowed. Their contents change with the
// next refresh, so an activity in a kept result may have closed since.
std::vector<const ActivityInfo*> ActivityManager::GetAllOpenActivity() const {
    std::vector<const ActivityInfo*> open;
    for (const ActivityType type : TabList()) {
        const ActivityInfo* info = GetActivity(type);
        if (info != nullptr && info->id > 0)
            open.push_back(info);
    }
    std::sort(open.begin(), open.end(),
              [](const ActivityInfo* a, const ActivityInfo* b) { return SortKey(*a) < SortKey(*b); });
    return open;
}

// Gives null for a value outside the list, which covers End itself and any call made before
// InitData has filled it.
const ActivityInfo* ActivityManager::GetActivity(ActivityType type) const {
    const auto value = static_cast<std::int32_t>(type);
    if (value < 0 || static_cast<std::size_t>(value) >= _allActivityList.size())
        return nullptr;
    return &_allActivityList[static_cast<std::size_t>(value)];
}

std::string ActivityManager::GetActivityTag(ActivityType type) const {
    const ActivityInfo* info = GetActivity(type);
    return info != nullptr ? info->tag : std::string();
}

std::string ActivityManager::GetActivityTime(ActivityType type) const {
    const ActivityInfo* info = GetActivity(type);
    return info != nullptr ? info->DateLine() : std::string();
}

// For the fight activities the "V" variants share the text of the plain target: both "K" and "VK"
// give "ActTarget_Fight_K". Any other target there is used as the key part itself, and types
// outside the fight and share groups go by their own name.
std::string ActivityManager::GetActivityTaskTitle(ActivityType type, const std::string& targetType,
                                                  const std::vector<engine::Value>& args) {
    std::string part;
    switch (type) {
    case ActivityType::DailyFight:
    case ActivityType::SumFight:
    case ActivityType::BigFight:
        if (targetType == "K" || targetType == "VK")
            part = "Fight_K";
        else if (targetType == "C" || targetType == "VC")
            part = "Fight_C";
        else if (targetType == "W" || targetType == "VW")
            part = "Fight_W";
        else
            part = targetType;
        break;
    case ActivityType::FestivalShare:
    case ActivityType::DailyShare:
        part = "Share";
        break;
    default:
        part = ActivityTypeName(type);
        break;
    }
    return LanguageManager::GetValue("ActTarget_" + part, std::span<const engine::Value>(args));
}

void ActivityManager::GetActivityRewardModel(const std::string& rewardText,
                                             Collection<ZarnGUI::ActivityRewardModel>& collection) {
    GetActivityRewardModel(CfgDataUtils::ParseRewardList(rewardText), collection);
}

void ActivityManager::GetActivityRewardModel(const std::vector<RewardContentItem>& rewards,
                                             Collection<ZarnGUI::ActivityRewardModel>& collection) {
    // Rows are filled from the front, so after the loop this equals the number of rewards. That
    // count is then used to trim a collection that held more rows from an earlier, longer list.
    int index = 0;
    for (const RewardContentItem& item : rewards)
        ZarnGUI::ActivityRewardModel::GetSingleActivityRewardModel(*UIBindingHelper::GetItem(index++, collection),
                                                                   item);
    ZarnGUI::PageHepler::RemoveMoreoutItem(index, &collection);
}

// Each branch picks either a key part with its arguments, looked up at the end as "ActRwd_" plus
// the part, or a finished text, marked by whole. A kind or id that no branch handles keeps the id
// as its key part.
std::string ActivityManager::OARewardBubbleText(const RewardContentItem& rewardItem) {
    const RewardContentItem* item = &rewardItem;
    const std::string& kind = item->k1;
    const std::string& id = item->k2;
    std::string text;
    std::string part = id;
    std::vector<engine::Value> args;
    bool whole = false;
    if (kind == "AV") {
        // An id "3_a_b" gives the part "Avatar3" with the arguments "a" and "b"; with fewer than
        // three pieces no arguments are passed.
        const std::vector<std::string> pieces = DataUtil::ParseStringList(id, '_');
        part = "Avatar" + pieces[0];
        if (pieces.size() >= 3)
            args = {engine::Value(pieces[1]), engine::Value(pieces[2])};
    } else if (kind == "DD" || kind == "JP") {
        part = "Weapon";
        args = {engine::Value(LanguageManager::GetValue(kind == "DD" ? "Missile" : "Cannon")),
                engine::Value(LocalizeUtils::GetWeaponName(id))};
    } else if (kind == "MK") {
        part = id.empty() ? "MK-LV" : "MK-ID";
        if (!id.empty())
            args = {engine::Value(LocalizeUtils::GetPrototypeModuleName(id))};
    } else if (kind == "LJ" && id.size() == 1) {
        // A one-character id is a gear level, not a particular piece, so the text lists what that
        // level can mean. GetGearTitle supplies two keys at once, the title as its result and the
        // gear name through gearKey.
        std::string gearKey;
        const std::string title = GetGearTitle(id, gearKey);
        text = LanguageManager::GetValue("ActRwd_LJ-LV", engine::Value(LanguageManager::GetValue(title)),
                                         engine::Value(LanguageManager::GetValue(gearKey)),
                                         engine::Value(LanguageManager::GetValue("engine_" + id)),
                                         engine::Value(LanguageManager::GetValue("armor_" + id)),
                                         engine::Value(LanguageManager::GetValue("radar_" + id)),
                                         engine::Value(LanguageManager::GetValue("crane_" + id)));
        whole = true;
    } else if (kind == "LJ") {
        text = LanguageManager::GetValue("ActRwd_LJ-ID", engine::Value(LocalizeUtils::GetRewardResName(*item)));
        whole = true;
    } else if (kind == "LT") {
        // One character stands for a plane type, and the text speaks of a random one; anything
        // longer is looked up as a plane's id.
        if (id.size() == 1) {
            part = "LT-LV-RND";
            args = {engine::Value(LanguageManager::GetValue("BpType", engine::Value(id)))};
        } else {
            part = "LT-ID";
            const PlaneCategory category = PlaneLookup::GetPlaneCategory(id);
            args = {engine::Value(LanguageManager::GetValue(
                        "BpType", engine::Value(engine::EnumTypes::NameOf(engine::EnumTypes::Make(
                                      typeid(PlaneCategory), static_cast<std::int64_t>(category)))))),
                    engine::Value(LocalizeUtils::GetPlaneName(id))};
        }
    } else if (kind == "_R") {
        part = "R-" + id;
        args = {engine::Value(ProfileMgr::Get<MiscResProfile>()->GetResAmount(kind + "-" + id))};
    } else if (kind == "E") {
        part = "E-" + DataUtil::ParseStringList(id, '_')[0];
    } else if (kind == "R") {
        // The order of these tests matters. "LTJZ_RY" has a text of its own and must come before
        // the "LTJZ_" prefix, which would otherwise take it with "RY" as the argument. The
        // prefixes are cut by their length, so "LTJZ_A" passes "A". The language table is asked
        // last, first for a reward text and then for a cost description.
        if (id == "diamond")
            part = "R-ZS";
        else if (id == "gold")
            part = "R-JB";
        else if (id == "T1")
            part = "R-XP";
        else if (id == "CKey") {
            part = "CKey";
            args = {engine::Value(CfgDataCollection::GetMiscCfgData()->CKeyMax())};
        } else if (id == "LTJZ_RY")
            part = "LTJZ_RY";
        else if (id.starts_with("LTJZ_")) {
            part = "LTJZ";
            args = {engine::Value(id.substr(5))};
        } else if (id.starts_with("LTZHK_")) {
            part = "LTZHK";
            args = {engine::Value(id.substr(6))};
        } else if (LanguageManager::ContainsKey("ActRwd_R-" + id)) {
            part = "R-" + id;
        } else if (LanguageManager::ContainsKey("CostDesc_" + id)) {
            // Parts and materials: their name and what they are for, as the laboratory tells them.
            text = LocalizeUtils::GetCostTypeName(id) + "\n" + LocalizeUtils::GetCostTypeDesc(id);
            whole = true;
        }
    } else if (kind == "VIP") {
        part = "VIP";
        args = {engine::Value(id)};
    }
    if (!whole) {
        // Reached with an id used directly as the part: "_X" is looked up as "ActRwd_X".
        if (!part.empty() && part[0] == '_')
            part = part.substr(1);
        text = LanguageManager::GetValue("ActRwd_" + part, std::span<const engine::Value>(args));
    }
    return text;
}

// Treasure boxes and chests have bubbles of their own; everything else gets the text bubble. A
// null item or an empty text shows nothing, and an error while working out the reward is logged
// with no bubble shown.
void ActivityManager::ShowOARewardBubble(const RewardContentItem* item, ZarnGUI::BubbleDirection direction) {
    if (item == nullptr)
        return;
    std::string text;
    try {
        const std::string& kind = item->k1;
        const std::string& id = item->k2;
        if (kind == "SMBX") {
            ZarnGUI::PageParam param;
            // The first four characters of the id are dropped, and an id no longer than that
            // passes an empty reward. This bubble opens at the top whatever direction was asked
            // for.
            param.Set("reward", id.size() > 4 ? id.substr(4) : std::string());
            ZarnGUI::BubbleManager::Inst()->Show("TreasureBoxBubble", ZarnGUI::BubbleDirection::Top, &param);
            return;
        }
        if (kind == "BX" || kind == "chest") {
            // The id may come with or without its prefix: "7" becomes "BX7", while "BX7" goes in
            // unchanged. A result below 1 is no chest and is thrown to the handler below, which
            // logs it.
            const std::int32_t chest =
                CfgDataUtils::ExtractChestId(id.find("BX") != std::string::npos ? id : "BX" + id);
            if (chest < 1)
                throw std::runtime_error("no chest id in " + id);
            if (ZarnGUI::BubbleManager::Exist())
                ZarnGUI::BubbleManager::Inst()->HideCurrentBubble();
            ChestWorkflows::CallChestBubble(chest, -1, direction);
            return;
        }
        text = OARewardBubbleText(*item);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "reward " + item->ToString());
        return;
    }
    if (text.empty())
        return;
    ZarnGUI::PageParam param;
    param.Set("content", text);
    ZarnGUI::BubbleManager::Inst()->Show("OARewardBubble", direction, &param);
}

// Asking has a side effect. The first question about a period stores its id under the key and
// answers true, and later ones stay true until MarkNewActivityViewed writes -1. An activity whose
// reward was received today is never new, and that answer comes before anything is stored.
bool ActivityManager::IsNewActivity(ActivityType type, std::int32_t periodId) {
    const ActivityRule* rule = ActivityRules::Find(type);
    if (rule != nullptr && rule->receivedToday != nullptr && rule->receivedToday())
        return false;
    const std::string key = NewKey(type, periodId);
    if (IsEverydayNew(type))
        return !ViewedToday(key);
    if (Prefs().HasKey(key))
        return Prefs().GetInt(key) != -1;
    Prefs().SetInt(key, periodId);
    return true;
}

// For ordinary types the mark is written only if IsNewActivity has already created the key;
// without it the call does nothing. Everyday types need no such key and are stamped with the
// current time, at most once a day.
void ActivityManager::MarkNewActivityViewed(ActivityType type, std::int32_t periodId) {
    const std::string key = NewKey(type, periodId);
    if (IsEverydayNew(type)) {
        if (!ViewedToday(key))
            Prefs().SetString(key, Now().ToString("MM/dd/yyyy HH:mm:ss"));
        return;
    }
    if (Prefs().HasKey(key))
        Prefs().SetInt(key, -1);
}

// Works like IsNewActivity for ordinary types: the first question stores the id, and -1 means
// viewed. The id is part of the key, so each bulletin is tracked separately.
bool ActivityManager::IsNewBulletin(std::int32_t bulletinId) {
    const std::string key = "OANew_Bulletin_" + std::to_string(bulletinId);
    if (Prefs().HasKey(key))
        return Prefs().GetInt(key) != -1;
    Prefs().SetInt(key, bulletinId);
    return true;
}

void ActivityManager::MarkBulletinViewed(std::int32_t bulletinId) {
    const std::string key = "OANew_Bulletin_" + std::to_string(bulletinId);
    if (Prefs().HasKey(key))
        Prefs().SetInt(key, -1);
}

// A type without a rule or without the hook has nothing to collect, and a hook that throws is
// logged and counts as 0, so one failing activity doesn't spoil the total in
// GetOpenActivityMarkCount.
std::int32_t ActivityManager::GetCanReceiveCount(ActivityType type) {
    const ActivityRule* rule = ActivityRules::Find(type);
    if (rule == nullptr || rule->canReceive == nullptr)
        return 0;
    try {
        return rule->canReceive();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "activity " + ActivityTypeName(type));
        return 0;
    }
}

// Counts the tasks of one period that are ready to collect. A null period, meaning none to look
// at, gives 0. Tasks are identified by their position in taskList, so that order has to match what
// the record expects.
std::int32_t ActivityManager::GetCanReceiveCount_Common(const RewardTaskPeriod* period,
                                                        CommonRewardTaskProfile& record) {
    if (period == nullptr)
        return 0;
    const ActivityClock clock = ActivityClock::Current();
    std::int32_t count = 0;
    for (std::size_t index = 0; index < period->taskList.size(); ++index) {
        if (record.TaskStateAt(clock, period, static_cast<std::int32_t>(index)) == RewardTaskState::CanReceive)
            ++count;
    }
    return count;
}

std::int32_t ActivityManager::GetOpenActivityMarkCount() const {
    std::int32_t count = 0;
    for (const ActivityInfo* info : GetAllOpenActivity()) {
        const std::int32_t due = GetCanReceiveCount(info->type);
        // Rewards to collect outweigh newness: with three open activities, one with 2 rewards due,
        // one new and one already viewed, the total is 2 + 1 + 0 = 3. IsNewActivity is asked only
        // when nothing is due, so an activity with rewards waiting doesn't get its key stored
        // here.
        count += due > 0 ? due : (IsNewActivity(info->type, info->id) ? 1 : 0);
    }
    return count;
}

// Both results are language keys, still to be translated by the caller. A level other than "1",
// "2" or "3" returns an empty title and also clears gearKey, so no earlier value is left in it.
std::string ActivityManager::GetGearTitle(const std::string& level, std::string& gearKey) {
    if (level == "1") {
        gearKey = "CommonGear";
        return "RandomCommonGear";
    }
    if (level == "2") {
        gearKey = "CompositeGear";
        return "RandomCompositeGear";
    }
    if (level == "3") {
        gearKey = "SuperGear";
        return "RandomSuperGear";
    }
    gearKey.clear();
    return {};
}

void ActivityManager::CloseOAPage(bool erasePathRecord) {
    if (ZarnGUI::PageMgr::IsPageActive("PopPage_OA"))
        ZarnGUI::PageMgr::Hide("PopPage_OA", true, erasePathRecord);
}

} // namespace Zarn
