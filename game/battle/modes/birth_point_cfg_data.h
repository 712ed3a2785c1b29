#pragma once

#include "engine/math/vector.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/player_birth_point.h"
#include "game/battle/modes/terrain_name.h"
#include "game/data/tables/text_cfg_data.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zarn {

enum class Camp : std::uint8_t;

/// How the computer units of a game mode are spread around where a wave appears: beyond `minDis`
/// from the base position, offset by a whole distance from `minR` up to `maxR` (excluded).
struct AIBirthPoint {
    float minDis = 0.0f;
    std::int32_t minR = 0;
    std::int32_t maxR = 0;
    /// Every third unit of a wave takes the second nearest point, so a wave does not bunch up.
    bool useSec = false;
    /// The offset is three-dimensional instead of horizontal.
    bool randomY = false;
};

/// "birthPoints": where the units of an offline battle appear. It holds candidate points of the
/// flying area ("points"), the player's birth ring per game mode and terrain ("player", keys
/// "pvp_HL", "com_HY", ...) and the spreading rule of the computer units per game mode ("ai",
/// keys "pvp", "duel", "sweep", "airRaid" and "com"). The file must hold at least one point.
class BirthPointCfgData : public TextCfgData {
public:
    static constexpr float kPlayAreaHalfSize = 7200.0f;

    std::string ConfigFileName() const override { return "birthPoints"; }

    engine::Vector3 GetDefaultPoint() const;
    engine::Vector3 GetRandomPoint() const;
    /// The point at the index, clamped to the list.
    engine::Vector3 GetCfgBirthPoint(std::int32_t idx) const;
    const std::vector<engine::Vector3>& Points() const { return _birthPointList; }

    /// The points farther than `distance` from the position, nearest first.
    std::vector<engine::Vector3> GetNearbyPositionList(engine::Vector3 position, float distance) const;
    /// Element `idx` of that list, the last one past its end, the default point when it is empty.
    engine::Vector3 GetNearbyPosition(engine::Vector3 position, float distance, std::int32_t idx) const;
    engine::Vector3 GetClosetPostion(engine::Vector3 position, float distance) const;
    engine::Vector3 GetSecondClosetPostion(engine::Vector3 position, float distance) const;
    /// `num` different points while the list lasts, then random repeats.
    std::vector<engine::Vector3> GetRandomBirthPoints(std::int32_t num) const;

    const PlayerBirthPoint* GetPlayerBirthPoint(const std::string& key) const;
    const AIBirthPoint* GetAIBirthPoint(const std::string& key) const;
    const PlayerBirthPoint* GetPlayerBirthPoint(GameMode mode, TerrainName terrain) const;
    const AIBirthPoint* GetAIBirthPoint(GameMode mode) const;
    static std::string PlayerKey(GameMode mode, TerrainName terrain);
    static std::string AIKey(GameMode mode);

    engine::Vector3 GetPlayerPoint(GameMode mode, TerrainName terrain) const;
    engine::Vector3 GetPlayerAngle(GameMode mode, TerrainName terrain) const;
    /// Where unit `idxInWave` of a wave appears around `basePosition`, beyond `distance`.
    engine::Vector3 GetAIPoint(engine::Vector3 basePosition, GameMode mode, std::int32_t distance,
                               std::int32_t idxInWave) const;
    /// The same beyond the rule's own `minDis`.
    engine::Vector3 GetAIPoint(engine::Vector3 basePosition, GameMode mode, std::int32_t idxInWave) const;

    engine::Vector3 GetPVPInitPoint(std::int32_t index) const;
    /// Where a versus player is born again: near the first enemy, away from the second.
    engine::Vector3 GetPVPRevivePoint(TerrainName terrain, Camp camp,
                                      const std::vector<engine::Vector3>& enemyPositions) const;
    /// Logs every point of the list.
    void DataTest() const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::array<engine::Vector3, 6> _pvpInitPoints{{{2000, 2000, -2000},
                                                   {-2000, 2000, 2000},
                                                   {2000, 2000, 2000},
                                                   {-2000, 2000, -2000},
                                                   {0, 2000, 0},
                                                   {0, 2000, 2000}}};
    std::vector<engine::Vector3> _birthPointList;
    std::map<std::string, PlayerBirthPoint> _playerDic;
    std::map<std::string, AIBirthPoint> _aiDic;

    engine::Vector3 GetPoint(const AIBirthPoint& rule, engine::Vector3 basePosition, float distance,
                             std::int32_t idxInWave) const;
};

} // namespace Zarn
