/*
 * Reads the bulletin table and keeps the player's confirmations. A listing passes two filters: the
 * table picks the bulletins whose window is open and whose channels fit, then the profile drops
 * confirmed ones whose hiding time is over. Confirming changes the device preference and the
 * confirmed list first and sends the message after, with a callback that takes both changes back.
 */
#include "game/activities/centre/bulletin_cfg_data.h"

#include "game/activities/activity_manager.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/base/messenger.h"
#include "game/core/data/data_util.h"
#include "game/data/config/game_config.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

#include <algorithm>
#include <cmath>

namespace Zarn {
namespace {

// The stored hiding time and the time it is compared with both come from here, so they share one
// scale.
double SecondsOf(engine::DateTime time) {
    return (time - engine::DateTime::UnixEpoch()).TotalSeconds();
}

} // namespace

bool BulletinCfgItem::IsAvailableForChannel(const std::string& channelId) const {
    // An empty list sets no restriction.
    if (channels.empty())
        return true;
    if (!channelId.empty()) {
        // Exclusions are searched through the whole list before any entry can admit the channel,
        // so their place does not matter: {"*", "~a"} hides the bulletin from "a" and shows it to
        // "b".
        for (const std::string& entry : channels) {
            if (entry == "~" + channelId)
                return false;
        }
    }
    // An exclusion alone admits nobody: {"~a"} needs a "*" beside it to be shown to "b".
    for (const std::string& entry : channels) {
        if (entry == channelId || entry.empty() || entry == "*")
            return true;
    }
    return false;
}

std::string BulletinCfgItem::ToString() const {
    auto list = std::make_shared<engine::ValueList>();
    for (const std::string& channel : channels)
        list->Add(engine::Value(channel));
    return "id = " + std::to_string(id) + ",tag = " + tag + ",startTime = " + startTime.ToString() +
           ",endTime = " + endTime.ToString() + ",layout = " + layout + ",extra = " + extra + ",reward = " + reward +
           ",channels = " + engine::Json::Write(engine::Value(list));
}

void BulletinCfgData::Load(const std::optional<std::string>& text) {
    _items.clear();
    if (!text)
        return;
    // The rows are gathered apart and moved in at the end, so a row that throws leaves the table
    // empty instead of half filled.
    std::vector<std::shared_ptr<const BulletinCfgItem>> items;
    for (const auto& row : ActivityPeriodFormat::Rows(*text, ConfigFileName())) {
        auto item = std::make_shared<BulletinCfgItem>();
        ActivityPeriodFormat::ReadBasic(*row, *item);
        item->layout = ActivityPeriodFormat::Text(*row, "layout");
        item->extra = ActivityPeriodFormat::Text(*row, "ext");
        item->reward = ActivityPeriodFormat::Text(*row, "rwd");
        item->channels = DataUtil::ParseStringList(ActivityPeriodFormat::Text(*row, "ch"), ',');
        // The table gives hours, rounded here to whole seconds: 1.5 becomes 5400.
        item->hideAfterCheck =
            static_cast<std::int32_t>(std::lround(DataUtil::TryGetDouble(*row, "hideAfterCheck", 0.0) * 3600.0));
        items.push_back(std::move(item));
    }
    _items = std::move(items);
}

std::vector<std::shared_ptr<const BulletinCfgItem>>
BulletinCfgData::GetAllActiveBulletin(engine::DateTime now, const std::string& channelId) const {
    std::vector<std::shared_ptr<const BulletinCfgItem>> active;
    for (const auto& item : _items) {
        if (item->IsActive(now) && item->IsAvailableForChannel(channelId))
            active.push_back(item);
    }
    return active;
}

std::shared_ptr<const BulletinCfgItem> BulletinCfgData::GetBulletinCfgItem(std::int32_t id) const {
    return ActivityPeriodFormat::ById(_items, id);
}

std::shared_ptr<BulletinProfile> BulletinProfile::Own() {
    return ProfileMgr::Get<BulletinProfile>();
}

void BulletinProfile::LoadProfile(const engine::ValueList* list) {
    allCheckedBulletin.clear();
    Touch();
    if (list == nullptr)
        return;
    try {
        for (const engine::Value& element : *list)
            allCheckedBulletin.push_back(element.ToInt32());
    } catch (const std::exception&) {
        // What was read before the fault stays.
    }
}

bool BulletinProfile::IsBulletinChecked(std::int32_t id) const {
    return std::find(allCheckedBulletin.begin(), allCheckedBulletin.end(), id) != allCheckedBulletin.end();
}

std::string BulletinProfile::HideKey(std::int32_t id) {
    return "Bulletin_" + std::to_string(id);
}

std::vector<std::shared_ptr<const BulletinCfgItem>> BulletinProfile::GetAllNeedDisplayBulletin() const {
    return NeedDisplayAt(ActivityManager::Now(), GameConfig::ChannelId());
}

std::vector<std::shared_ptr<const BulletinCfgItem>> BulletinProfile::NeedDisplayAt(engine::DateTime now,
                                                                                   const std::string& channelId) const {
    const auto& prefs = ProfileMgr::LocalUserProfile()->Prefs();
    std::vector<std::shared_ptr<const BulletinCfgItem>> listed;
    for (const auto& item : CfgDataCollection::Get<BulletinCfgData>()->GetAllActiveBulletin(now, channelId)) {
        // With hideAfterCheck at 0 the preference is not consulted, and a confirmed bulletin stays
        // listed while the table counts it as active.
        if (IsBulletinChecked(item->id) && item->hideAfterCheck > 0) {
            const std::string key = HideKey(item->id);
            // CheckBulletin writes the key on the device where the player confirms. A bulletin
            // known as confirmed from the loaded list alone has no key here and is dropped at
            // once.
            if (!prefs.HasKey(key) || SecondsOf(now) > static_cast<double>(prefs.GetFloat(key, 0.0f)))
                continue;
        }
        listed.push_back(item);
    }
    return listed;
}

void BulletinProfile::CheckBulletin(std::int32_t id) {
    // A repeated confirmation neither sends again nor moves the hiding time.
    if (IsBulletinChecked(id))
        return;
    const auto item = CfgDataCollection::Get<BulletinCfgData>()->GetBulletinCfgItem(id);
    if (item == nullptr)
        return;
    const auto& prefs = ProfileMgr::LocalUserProfile()->Prefs();
    const std::string key = HideKey(id);
    // Whether the key existed is kept apart from its value, because GetFloat gives 0 for a missing
    // key too; the undo must delete such a key, not store 0 in it.
    const bool hadKey = prefs.HasKey(key);
    const float before = prefs.GetFloat(key, 0.0f);
    prefs.SetFloat(key, static_cast<float>(SecondsOf(ActivityManager::Now()) + item->hideAfterCheck));
    // Entered without waiting for the answer, so IsBulletinChecked is true at once and a second
    // call returns early.
    allCheckedBulletin.push_back(id);
    // The callback holds the record weakly: a pending answer does not keep it alive, and if it is
    // gone by then nothing is undone.
    const std::weak_ptr<ActivityRecord> self = weak_from_this();
    ActivityClaim::Send("OALogic:CheckBulletin", {engine::Value(id)}, self.lock(), [self, id, key, hadKey, before] {
        const auto record = std::static_pointer_cast<BulletinProfile>(self.lock());
        if (record == nullptr)
            return;
        // Removes the id wherever it stands in the list, so the bulletin counts as unconfirmed and
        // can be confirmed again.
        std::erase(record->allCheckedBulletin, id);
        const auto& store = ProfileMgr::LocalUserProfile()->Prefs();
        if (hadKey)
            store.SetFloat(key, before);
        else
            store.DeleteKey(key);
    });
}

} // namespace Zarn
