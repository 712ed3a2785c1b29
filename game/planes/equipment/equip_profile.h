#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/net/plane_request.h"
#include "game/planes/equipment/equipment_type.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Zarn {

/// The player's equipment as the server last sent it: the ids installed on each plane
/// ("Equipment") and the spare pieces in the storage ("SpareEquipment"), and the laboratory's
/// requests. Each record replaces its list whole; equal ids are separate pieces. A piece is being
/// strengthened while its server timer runs, so strengthening ends by time alone.
class EquipProfile : public IProfile {
public:
    /// The order in which kinds are tried and ranked: engine, armor, radar, crane.
    static constexpr std::array<EquipmentType, 4> kKindOrder = {EquipmentType::engine, EquipmentType::armor,
                                                                EquipmentType::radar, EquipmentType::crane};

    /// A text that is no object leaves no plane; a plane whose value is no array is logged and
    /// gets no list; ids that do not parse are dropped.
    void LoadActiveEquipmentsRecord(const std::string& text);
    /// A text that is no array leaves the storage empty; ids that do not parse are dropped.
    void LoadSpareSlotRecord(const std::string& text);

    const std::vector<std::string>& SpareEquipList() const { return _spareEquipList; }
    std::int32_t GetSpareEquipmentNum() const { return static_cast<std::int32_t>(_spareEquipList.size()); }
    /// The spare ids of the kind, in storage order (every id for a kind without a letter).
    std::vector<std::string> GetSpareEquipList(EquipmentType type) const;
    /// The plane's own list; an empty one is made and kept for a plane without.
    std::vector<std::string>& GetAllActiveEquipments(const std::string& planeCode);
    std::vector<std::string> GetAllActiveEquipments(const std::string& planeCode, EquipmentType type);
    /// The first installed piece of the kind, or "" for none.
    std::string GetActiveEquipment(const std::string& planeCode, EquipmentType type);
    void RemoveActiveEquipment(const std::string& planeCode, EquipmentType type);
    /// Takes the first occurrence of the id off the plane; false when there was none.
    bool RemoveRemoveActiveEquipment(const std::string& planeCode, const std::string& id);
    /// Whether `needNum` more pieces overflow the storage (0 and 1 ask the same).
    bool IsStorageFull(std::int32_t needNum) const;

    static std::string GetStrengthenTimingKey(std::string_view planeCode, std::string_view id);
    bool IsEquipInStrengthen(std::string_view planeCode, std::string_view id, double* timeRemain = nullptr) const;
    std::vector<std::string> GetAllStrengthenEquipments(const std::string& planeCode);
    /// The texts stored under the plane in a JSON object text, unchecked; empty when there are none.
    static std::vector<std::string> ParseEquipList(const std::string& json, const std::string& planeCode);

    /// Whether the creation price of the kind at some rarity is held (no diamonds make up for it).
    static bool IsEnoughResToCreateEquipment(EquipmentType type);
    /// The first kind that can be created; `none` when none can.
    static EquipmentType EnoughResToCreateEquipment();
    /// How many kinds the plane lacks for which the storage holds a fitting piece (0 to 4).
    std::int32_t HasUnusedEquipmentForPlane(const std::string& planeCode);

    /// The laboratory's requests; the tutorial forms go to the server while the laboratory's
    /// tutorial stage waits to be completed, and keep the tutorial from completing it meanwhile.
    static PlaneRequest CreateEquipment(EquipmentType type, std::int32_t level);
    static PlaneRequest BatchCreateEquipment(EquipmentType type, std::int32_t level, std::int32_t chunk);
    static PlaneRequest CreateEquipmentRequest(EquipmentType type, std::int32_t level, bool inLaboratoryTutorial);
    static PlaneRequest BatchCreateEquipmentRequest(EquipmentType type, std::int32_t level, std::int32_t chunk,
                                                    bool inLaboratoryTutorial);
    static PlaneRequest InstallEquipment(const std::string& planeCode, const std::string& id);
    static PlaneRequest UninstallEquipment(const std::string& planeCode, const std::string& id);
    /// Sent with the server time now, in Unix seconds.
    static PlaneRequest StrengthenEquipment(const std::string& planeCode, const std::string& id, double serverNow);
    static PlaneRequest ReclaimEquipment(const std::string& id);
    /// The ids as one JSON array text.
    static PlaneRequest BatchReclaimEquipment(const std::string& ids);

private:
    std::unordered_map<std::string, std::vector<std::string>> _activeEquipments;
    std::vector<std::string> _spareEquipList;
};

} // namespace Zarn
