#pragma once

#include "engine/base/value.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/plane_request.h"
#include "game/planes/characters/character_info.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Zarn {

/// The player's plane characters as the server keeps them ("OwnerPlaneCharacter"): per plane its
/// active slots in slot order (0 the exclusive slot, 1 to 3 the sub slots), the development
/// results not yet taken or given up, and a development count per slot. Every change is the
/// server's; the reply carries the whole new record.
class PlaneCharacterProfile : public JsonProfile, public IProfile {
public:
    using Slot = std::shared_ptr<CharacterInfo>;
    static constexpr std::string_view TmpValueKey = "tmpValue";
    static constexpr std::string_view DevCntKey = "devCnt";
    static constexpr std::string_view NoneType = "0";

    /// The plane's slots, or none.
    const std::vector<Slot>* GetPlaneChar(const std::string& planeCode) const;
    bool IsSloatActive(const std::string& planeCode, std::int32_t slot) const;
    Slot GetPlaneSloatChar(const std::string& planeCode, std::int32_t slot) const;
    /// The slot's pending development result, or none.
    Slot GetPlaneNewSloatChar(const std::string& planeCode, std::int32_t slot) const;
    /// The first slot holding the id; -1 when none does.
    std::int32_t GetSloatIdByFullTypeId(const std::string& planeCode, std::string_view fullTypeId) const;
    /// The type ids (7 characters) of the characters the plane holds, in slot order.
    std::vector<std::string> GetExistPlaneCharFullTypeIds(const std::string& planeCode) const;
    /// {"id", "lv"} of each character the plane holds, for the battle; none for a plane without
    /// slots.
    std::optional<std::vector<engine::Value>> GetPlaneCharsWithListObject(const std::string& planeCode) const;
    /// The development count the server sent; 0 when none.
    std::int32_t GetDevCnt(const std::string& planeCode, std::int32_t slot) const;
    /// A record of the row at the lowest level of its quality, for an exclusive slot not yet active.
    static Slot GetDefaultCharInfo(const PlaneCharacter& character);

    /// The five development requests. `Giveup` drops the pending result at once and gives none
    /// (sending nothing) when the plane has no pending result.
    PlaneRequest Development(const std::string& planeCode, std::int32_t slot) const;
    static PlaneRequest Replace(const std::string& planeCode, std::int32_t slot);
    std::optional<PlaneRequest> Giveup(const std::string& planeCode, std::int32_t slot);
    static PlaneRequest ActivateSubSlot(const std::string& planeCode, std::int32_t slot);
    static PlaneRequest SetLocked(const std::string& planeCode, std::int32_t slot, bool locked);

protected:
    /// A text that is no object leaves the profile empty; ids that name no character become "0".
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::unordered_map<std::string, std::vector<Slot>> _data;
    std::unordered_map<std::string, std::map<std::int32_t, Slot>> _tmpValue;
    std::unordered_map<std::string, std::map<std::int32_t, std::int32_t>> _devCnt;
};

} // namespace Zarn
