#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/store/res_cost.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// The groups of the avatar table. Advanced avatars are sold to VIP players only; season-manual
/// and activity avatars are earned, never sold.
enum class AvatarType : std::int32_t {
    Free = 0,
    Recommend = 1,
    Advanced = 2,
    Flag = 3,
    SeasonManual = 4,
    Activity = 5
};

/// One avatar of the table.
struct AvatarInfo {
    static constexpr std::int32_t kNoOrder = 999;

    std::string id;
    AvatarType type = AvatarType::Free;
    /// Place inside its group, ascending.
    std::int32_t ord = kNoOrder;
    std::optional<ResCost> price;
    bool requireVip = false;
    /// Owned only until an expiry time.
    bool isTimeLimited = false;
    /// An activity avatar's text key of how it is gained; a season-manual avatar's one-character
    /// prefix followed by the argument of "GetAvatarDes".
    std::string tag;

    /// For logs: {id: 1, type: Free, ord: 3, price: JB:500, requireVip: false}.
    std::string ToString() const;
};

/// "avatarData": every avatar a player can show. The file is one JSON object whose members are
/// rows of seven "|"-separated fields (id, type name, order, "resource:amount" price, VIP flag,
/// time-limited flag, tag); members keyed "id" in any case are headers. A row that cannot be read
/// is logged with its key and skipped, so the others still load.
class AvatarCfgData : public TextCfgData {
public:
    /// The avatar of a player who has not chosen one, where the table has no free avatar.
    static constexpr const char* DefaultAvatar = "1";

    std::string ConfigFileName() const override { return "avatarData"; }

    /// Every row, in table order.
    const std::vector<std::shared_ptr<const AvatarInfo>>& GetAllAvatarInfo() const { return _allAvatars; }
    /// The rows of one group, in table order.
    std::vector<std::shared_ptr<const AvatarInfo>> GetAllAvatarInfo(AvatarType type) const;
    std::shared_ptr<const AvatarInfo> GetAvatarInfo(const std::string& id) const;
    /// The price, or the empty cost for an unknown id or a row without one.
    ResCost GetPrice(const std::string& id) const;
    bool IsRequireVip(const std::string& id) const;
    /// The free avatar a pilot wears before choosing one: one of the free group, picked by the
    /// player id, so that the same pilot always wears the same one and the pilots on a board who
    /// never chose do not all look alike.
    std::string DefaultAvatarOf(std::int64_t playerId) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<std::string, std::shared_ptr<const AvatarInfo>> _avatarData;
    std::vector<std::shared_ptr<const AvatarInfo>> _allAvatars;
};

} // namespace Zarn
