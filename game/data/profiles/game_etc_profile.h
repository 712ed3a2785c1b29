#pragma once

#include "engine/base/ordered_dict.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// Assorted per-player state that belongs to no bigger feature ("GameEtc"): account version flags,
/// the account binding, the equipment storage capacity, the daily team-money counter, the planes
/// used in this week's territory battles, the territory rewards received and battle boxes waiting,
/// and the planes the player has sold. Only the server changes it, apart from the daily counter
/// and the territory plane list, which the client keeps up between replies.
class GameEtcProfile : public JsonProfile, public IProfile {
public:
    static constexpr std::string_view kDefaultRegVer = "2.7.0";

    bool IsUserCreateFromVersion160() const { return _isUserCreateFromVersion160; }
    bool IsBuyIAPAfterVersion160() const { return _isBuyIAPAfterVersion160; }
    bool HasBindAccount() const { return _hasBindAccount; }
    std::int32_t RwdTeamMoney() const { return _rwdTeamMoney; }
    std::int32_t EquipRep() const { return _equipRep; }
    /// Empty until the first load.
    const std::optional<std::string>& RegVer() const { return _regVer; }
    std::vector<std::string>& BtPlanes();

    /// The day of the team-money count is not today in the player's zone.
    bool InNewDay() const;
    void CheckDailyRefresh();

    std::int32_t GetReceivedTerritoryRewardSeq(std::int32_t regionId) const;
    std::map<std::int32_t, std::vector<std::int32_t>>& GetTerritoryBattleBox() { return _territoryBattleBox; }
    bool IsUsePlaneInTerritoryBattle(std::int32_t bidSeq, std::string_view planeCode) const;
    /// The used-plane list of that bid sequence: a new sequence starts it empty.
    std::vector<std::string>& GetTerritoryUsedPlanes(std::int32_t bidSeq);
    void AddUseTerritoryBattlePlane(std::int32_t bidSeq, const std::string& planeCode);

    bool IsSelledPlane(std::string_view planeCode) const;
    /// The sold planes in the record's order; nothing when there is no record.
    std::optional<std::vector<std::string>> GetAllSelledPlane() const;
    /// `RegVer` is this version or later, field by field; throws for a malformed version or
    /// before the first load.
    bool IsRegVerNotLess(std::string_view version) const;

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    static std::vector<std::int32_t> ParseVersion(std::string_view version);

    bool _isUserCreateFromVersion160 = false;
    bool _isBuyIAPAfterVersion160 = false;
    std::optional<std::string> _regVer;
    std::int32_t _btSeq = 0;
    std::vector<std::string> _btPlanes;
    double _lastCountDay = 0.0;
    std::int32_t _rwdTeamMoney = 0;
    bool _hasBindAccount = false;
    std::int32_t _equipRep = 0;
    std::map<std::int32_t, std::int32_t> _receivedTerritoryReward;
    std::map<std::int32_t, std::vector<std::int32_t>> _territoryBattleBox;
    std::shared_ptr<engine::ValueDict> _sellPlane;
};

} // namespace Zarn
