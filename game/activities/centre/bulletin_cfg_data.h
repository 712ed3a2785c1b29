#pragma once

#include "engine/base/value.h"
#include "game/activities/activity_periods.h"
#include "game/activities/activity_record.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// A bulletin of the centre's second tab: a window, the channels it is meant for and a layout ("Reward",
/// "Promotion", "Promotion2", "BindAccount", anything else a plain notice). Its texts are named by
/// its tag: title "ActTitle_", theme "ActTheme_", head "ActHead_" and message "ActSubHead_".
struct BulletinCfgItem : BasicActivityCfgPeriod {
    std::string layout;
    /// For promotions: the product the promotion page is opened for.
    std::string extra;
    /// A reward string ("R-gold:500", a chest "BX-3:1"); the chest id is the number after "BX".
    std::string reward;
    std::vector<std::string> channels{std::string()};
    /// How long a confirmed bulletin stays listed, in seconds (0: until its window ends).
    std::int32_t hideAfterCheck = 0;

    /// Listed for that channel: "~" + channel hides it; an entry equal to the channel, empty or "*"
    /// shows it.
    bool IsAvailableForChannel(const std::string& channelId) const;
    std::string ToString() const;
};

/// "bulletin": the bulletins, periods {"id", "tag", "s", "h", "layout", "ext", "rwd", "ch",
/// "hideAfterCheck" hours} in the order listed.
class BulletinCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "bulletin"; }

    std::vector<std::shared_ptr<const BulletinCfgItem>> GetAllActiveBulletin(engine::DateTime now,
                                                                             const std::string& channelId) const;
    std::shared_ptr<const BulletinCfgItem> GetBulletinCfgItem(std::int32_t id) const;
    const std::vector<std::shared_ptr<const BulletinCfgItem>>& Items() const { return _items; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<std::shared_ptr<const BulletinCfgItem>> _items;
};

/// The bulletins the server records as confirmed by the player ("Bulletin" of "OAProfile"). A
/// confirmed bulletin with a hiding time stays listed on this device until that time.
class BulletinProfile : public ActivityRecord {
public:
    std::vector<std::int32_t> allCheckedBulletin;

    /// The signed-in player's record.
    static std::shared_ptr<BulletinProfile> Own();

    /// Loads the list; none empties it, a malformed element ends the load where it is.
    void LoadProfile(const engine::ValueList* list);
    bool IsBulletinChecked(std::int32_t id) const;
    /// The bulletins to list now, on the player-zone clock, for the build's channel.
    std::vector<std::shared_ptr<const BulletinCfgItem>> GetAllNeedDisplayBulletin() const;
    /// The same for a given time and channel.
    std::vector<std::shared_ptr<const BulletinCfgItem>> NeedDisplayAt(engine::DateTime now,
                                                                      const std::string& channelId) const;
    /// Confirms a bulletin: its hiding time, the confirmed list, then "OALogic:CheckBulletin", once.
    /// A refused confirmation takes both back, unless the list was loaded meanwhile.
    void CheckBulletin(std::int32_t id);
    /// The preference key of a bulletin's hiding time.
    static std::string HideKey(std::int32_t id);
};

} // namespace Zarn
