#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/world/map/map_building.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// The player's campaign map as the game server last sent it ("MapStatus"): the mission and boss
/// buildings at their positions, the captured boss bases, the boss levels opened and beaten, and
/// the extra chests waiting at positions. Next to it, two per-user lists kept on the device: the
/// positions already attacked (their "new" mark is gone) and those whose appearance was shown.
/// The five activity buildings stand at fixed positions whatever the server sends.
class MapBuildingProfile : public JsonProfile, public IProfile {
public:
    static constexpr std::string_view KEY_attackedBuilding = "attackedBuilding";
    static constexpr std::string_view KEY_showedNewAppearBuilding = "showedNewAppearBuilding";
    static constexpr std::string_view kLoadMapRecord = "LoadMapRecord";

    const std::vector<MapBuildingPtr>& BuildingList() const { return _buildingList; }
    std::size_t KilledBossNum() const { return _killedBossList.size(); }
    const std::vector<std::int32_t>& OpenedBossList() const { return _openedBossList; }
    const std::map<std::string, MapGainExtraBox>& ExtraBoxDic() const { return _extraBoxDic; }
    double LastRefreshTime() const { return _lastRefreshTime; }

    std::string NewOpenedBoss;
    bool IsReceivingExtraBox = false;

    MapBuildingPtr GetMapBuilding(std::string_view posId) const;
    void ClearBuildingAtPosition(std::string_view posId);
    /// The mission the hangar guide points at: the first defence mission, else the first mission.
    std::shared_ptr<MapBuilding_Common> GetTutorialGuideBuilding() const;
    /// Beaten when the server lists the level, or when a captured base of that level stands.
    bool IsKilledBoss(std::int32_t bossLevel) const;
    bool IsCapturedPMResourceBase() const;
    bool AnyCaptured(std::int32_t costCategory) const;

    bool IsAttackedBuilding(std::string_view posId) const;
    void FlagAttackedBuilding(std::string_view posId);
    void RemoveAttackedBuilding(std::string_view posId);
    void SaveAttackedBuilding() const;
    /// The mission and standing boss buildings not attacked yet: the map entry's red-dot number.
    std::int32_t GetNotAttackedBuildingNum() const;

    bool IsNewAppearBuilding(std::string_view posId) const;
    void FlagShowedNewAppearBuilding(std::string_view posId);
    void RemoveShowedNewAppearBuilding(std::string_view posId);
    void SaveShowedNewAppearBuilding() const;

    /// Sends the map refresh once `RefreshMapInterval` seconds have gone since the last load or
    /// refresh; called every second while the hangar runs.
    void TryRequestRefresh();
    /// Whether more than `RefreshMapInterval` seconds lie between the last load or refresh and `now`.
    bool RefreshDue(double now) const;

    /// Marks the boss at the position captured from now and draws its first resource; the
    /// resource id, or empty when no boss building stands there.
    std::string WinBoss(std::string_view posId, std::int32_t level);

    void TryReceiveExtraBox();
    void ReceiveExtraBox(const std::string& posId);
    bool HasReceiveExtraBox(std::string_view posId) const;
    const MapGainExtraBox* GetMapGainExtraBox(std::string_view posId) const;
    void Temporary_GenerateBossBox(const std::string& posId, std::int32_t boxId, std::int32_t boxLeagueLevel);

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    static double Now();
    void LoadBuildings(const engine::Value& pos, double now);
    void LoadExtraBoxes(const engine::Value& boxes);
    static void ReadLocalList(std::string_view key, std::vector<std::string>& list);
    static void SaveLocalList(std::string_view key, const std::vector<std::string>& list);

    std::vector<MapBuildingPtr> _buildingList;
    double _lastRefreshTime = 0;
    std::vector<std::int32_t> _openedBossList;
    std::vector<std::int32_t> _killedBossList;
    std::map<std::string, MapGainExtraBox> _extraBoxDic;
    std::vector<std::string> _attackedBuildingList;
    std::vector<std::string> showedNewAppearBuildingList;
};

} // namespace Zarn
