/*
 * Loads the "birthPoints" table and picks spawn positions from it. Load fills a list of points and
 * two keyed tables; the mode and terrain lookups build a key, find an entry and combine it with
 * the list. Computer units start from a listed point beyond a distance and are then offset at
 * random, while a versus revival tries random spots around an enemy first. Lookups that find no
 * entry log an error and fall back to a general point, so a gap in the data does not stop a spawn.
 * Random choices share one generator.
 */
#include "game/battle/modes/birth_point_cfg_data.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/math/random.h"
#include "engine/reflect/type_info.h"
#include "game/battle/modes/camp.h"
#include "game/core/data/data_util.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

constexpr int kReviveTries = 10;

// Gives the mode's reflected name for log lines, or its number when reflection has no type or no
// name for the value.
std::string ModeName(GameMode mode) {
    const auto value = static_cast<std::int64_t>(mode);
    if (const engine::TypeInfo* type = engine::Reflection::Of<GameMode>())
        if (auto name = type->EnumName(value))
            return *name;
    return std::to_string(value);
}

// Only a value read as 1 sets the flag; 0, 2 or another number leaves it off.
bool Flag(const engine::ValueDict& dict, std::string_view key) {
    return DataUtil::TryGetInt(dict, key) == 1;
}

} // namespace

engine::Vector3 BirthPointCfgData::GetDefaultPoint() const {
    return _birthPointList.empty() ? engine::Vector3() : _birthPointList.front();
}

// Range excludes its upper bound, so the list size can be passed directly. The empty list is
// handled first because no valid index exists for it.
engine::Vector3 BirthPointCfgData::GetRandomPoint() const {
    if (_birthPointList.empty())
        return {};
    const int index = engine::Random::Shared().Range(0, static_cast<int>(_birthPointList.size()));
    return _birthPointList[static_cast<std::size_t>(index)];
}

engine::Vector3 BirthPointCfgData::GetCfgBirthPoint(std::int32_t idx) const {
    if (_birthPointList.empty())
        return {};
    // With 5 points the last index is 4, so 9 gives point 4 and -1 gives point 0. An empty list
    // must return earlier, since clamp needs its lower bound not to exceed the upper one.
    const auto last = static_cast<std::int32_t>(_birthPointList.size()) - 1;
    return _birthPointList[static_cast<std::size_t>(std::clamp(idx, 0, last))];
}

std::vector<engine::Vector3> BirthPointCfgData::GetNearbyPositionList(engine::Vector3 position, float distance) const {
    std::vector<PosAndDis> candidates;
    // Distances are compared squared, which spares a square root per point. For a distance of 1000
    // the limit is 1000000: a point 1200 away scores 1440000 and is kept, while one exactly 1000
    // away is left out.
    const float limit = distance * distance;
    for (const engine::Vector3& point : _birthPointList) {
        const float squared = (point - position).SqrMagnitude();
        if (squared > limit)
            candidates.push_back({point, squared});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const PosAndDis& a, const PosAndDis& b) { return PosAndDis::Compare(a, b) < 0; });
    std::vector<engine::Vector3> result;
    result.reserve(candidates.size());
    for (const PosAndDis& candidate : candidates)
        result.push_back(candidate.pos);
    return result;
}

engine::Vector3 BirthPointCfgData::GetNearbyPosition(engine::Vector3 position, float distance, std::int32_t idx) const {
    const std::vector<engine::Vector3> nearby = GetNearbyPositionList(position, distance);
    if (nearby.empty())
        return GetDefaultPoint();
    // A negative index also takes the farthest point, not the nearest.
    if (idx < 0 || static_cast<std::size_t>(idx) >= nearby.size())
        return nearby.back();
    return nearby[static_cast<std::size_t>(idx)];
}

engine::Vector3 BirthPointCfgData::GetClosetPostion(engine::Vector3 position, float distance) const {
    return GetNearbyPosition(position, distance, 0);
}

// With a single point beyond the distance this returns the same point as GetClosetPostion, because
// index 1 is then past the end.
engine::Vector3 BirthPointCfgData::GetSecondClosetPostion(engine::Vector3 position, float distance) const {
    return GetNearbyPosition(position, distance, 1);
}

std::vector<engine::Vector3> BirthPointCfgData::GetRandomBirthPoints(std::int32_t num) const {
    std::vector<engine::Vector3> result;
    if (num <= 0 || _birthPointList.empty())
        return result;
    engine::Random& random = engine::Random::Shared();
    const int count = static_cast<int>(_birthPointList.size());
    // Indices are shuffled instead of points, so the list keeps its order and the method can stay
    // const. Swapping keeps each index exactly once, which makes the first `count` picks different
    // entries.
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<std::size_t>(i)] = i;
    for (int i = 0; i < count; ++i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(random.Range(0, count))]);
    for (int i = 0; i < num; ++i) {
        // With 4 points and num 6, picks 0 to 3 use up the shuffled order, and picks 4 and 5 are
        // drawn at random and may repeat earlier ones.
        const int pick =
            i < count ? order[static_cast<std::size_t>(i)] : order[static_cast<std::size_t>(random.Range(0, count))];
        result.push_back(_birthPointList[static_cast<std::size_t>(pick)]);
    }
    return result;
}

// The pointer leads into the map, so it must not be kept across a Load, which clears the entries.
// Null means the key is absent.
const PlayerBirthPoint* BirthPointCfgData::GetPlayerBirthPoint(const std::string& key) const {
    const auto it = _playerDic.find(key);
    return it == _playerDic.end() ? nullptr : &it->second;
}

const AIBirthPoint* BirthPointCfgData::GetAIBirthPoint(const std::string& key) const {
    const auto it = _aiDic.find(key);
    return it == _aiDic.end() ? nullptr : &it->second;
}

// The three versus modes share one entry per terrain and the other modes share another: PVP_2v2 on
// HL gives "pvp_HL", Map_Duel on HL gives "com_HL".
std::string BirthPointCfgData::PlayerKey(GameMode mode, TerrainName terrain) {
    const bool versus = mode == GameMode::PVP_1v1 || mode == GameMode::PVP_2v2 || mode == GameMode::PVP_4v4;
    return (versus ? "pvp_" : "com_") + ToString(terrain);
}

std::string BirthPointCfgData::AIKey(GameMode mode) {
    switch (mode) {
    case GameMode::PVP_1v1:
    case GameMode::PVP_2v2:
    case GameMode::PVP_4v4:
        return "pvp";
    case GameMode::Map_Duel:
        return "duel";
    case GameMode::Map_Sweep:
        return "sweep";
    case GameMode::Map_AirRaid:
        return "airRaid";
    // A mode without a rule of its own uses the common one, so a new mode works without a new key
    // as long as "com" is in the data.
    default:
        return "com";
    }
}

const PlayerBirthPoint* BirthPointCfgData::GetPlayerBirthPoint(GameMode mode, TerrainName terrain) const {
    return GetPlayerBirthPoint(PlayerKey(mode, terrain));
}

const AIBirthPoint* BirthPointCfgData::GetAIBirthPoint(GameMode mode) const {
    return GetAIBirthPoint(AIKey(mode));
}

engine::Vector3 BirthPointCfgData::GetPlayerPoint(GameMode mode, TerrainName terrain) const {
    if (const PlayerBirthPoint* entry = GetPlayerBirthPoint(mode, terrain))
        return entry->GetRandomPoint();
    engine::Log::Error(ModeName(mode) + "   " + ToString(terrain) + " 数据错误");
    return GetDefaultPoint();
}

// Falls back to a default vector and not to a listed point, since the list holds positions and not
// angles.
engine::Vector3 BirthPointCfgData::GetPlayerAngle(GameMode mode, TerrainName terrain) const {
    if (const PlayerBirthPoint* entry = GetPlayerBirthPoint(mode, terrain))
        return entry->angle;
    engine::Log::Error(ModeName(mode) + "   " + ToString(terrain) + " 数据错误");
    return {};
}

// The caller's distance replaces the rule's minDis here, but the ring radius, useSec and randomY
// still come from the rule.
engine::Vector3 BirthPointCfgData::GetAIPoint(engine::Vector3 basePosition, GameMode mode, std::int32_t distance,
                                              std::int32_t idxInWave) const {
    if (const AIBirthPoint* rule = GetAIBirthPoint(mode))
        return GetPoint(*rule, basePosition, static_cast<float>(distance), idxInWave);
    engine::Log::Error(ModeName(mode) + " 数据错误");
    return GetRandomPoint();
}

engine::Vector3 BirthPointCfgData::GetAIPoint(engine::Vector3 basePosition, GameMode mode,
                                              std::int32_t idxInWave) const {
    if (const AIBirthPoint* rule = GetAIBirthPoint(mode))
        return GetPoint(*rule, basePosition, rule->minDis, idxInWave);
    engine::Log::Error(ModeName(mode) + " 数据错误");
    return GetRandomPoint();
}

engine::Vector3 BirthPointCfgData::GetPoint(const AIBirthPoint& rule, engine::Vector3 basePosition, float distance,
                                            std::int32_t idxInWave) const {
    // With useSec set, units 3, 6, 9 and so on take the second nearest point. Unit 0 also divides
    // by 3, so the first test keeps it at the nearest one.
    const bool second = idxInWave >= 1 && idxInWave % 3 == 0 && rule.useSec;
    // The distance binds only this base point, not the final position. With a distance of 3000 and
    // a radius of 500, the offset can bring the unit back to little more than 2500 from
    // basePosition.
    const engine::Vector3 base =
        second ? GetSecondClosetPostion(basePosition, distance) : GetClosetPostion(basePosition, distance);
    engine::Random& random = engine::Random::Shared();
    const float radius = static_cast<float>(random.Range(rule.minR, rule.maxR));
    engine::Vector3 offset;
    if (rule.randomY) {
        engine::Vector3 direction = random.InsideUnitSphere();
        // A vector this close to zero has no dependable direction to normalize, so another is
        // drawn.
        while (direction.SqrMagnitude() < 1e-8f)
            direction = random.InsideUnitSphere();
        // Normalizing first puts the unit at exactly `radius` from the base, not somewhere inside
        // the sphere.
        offset = direction.Normalized() * radius;
    } else {
        const engine::Vector2 direction = RandomHorizontalDirection();
        // The second component of the flat direction becomes z, and y stays 0 so that the unit
        // keeps the base point's height.
        offset = {direction.x * radius, 0.0f, direction.y * radius};
    }
    return base + offset;
}

// Valid slots are 0 to 5; another index gets the centre of the area at height 2000, the same
// position as slot 4.
engine::Vector3 BirthPointCfgData::GetPVPInitPoint(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(_pvpInitPoints.size()))
        return {0.0f, 2000.0f, 0.0f};
    return _pvpInitPoints[static_cast<std::size_t>(index)];
}

engine::Vector3 BirthPointCfgData::GetPVPRevivePoint(TerrainName terrain, Camp,
                                                     const std::vector<engine::Vector3>& enemyPositions) const {
    // With no enemy to measure from, the first versus start point serves. The same point is the
    // fallback below when either table entry is missing.
    if (enemyPositions.empty())
        return _pvpInitPoints[0];
    const PlayerBirthPoint* entry = GetPlayerBirthPoint("pvp_" + ToString(terrain));
    const AIBirthPoint* rule = GetAIBirthPoint("pvp");
    if (!entry || !rule) {
        engine::Log::Error("pvp   " + ToString(terrain) + " 数据错误");
        return _pvpInitPoints[0];
    }
    const engine::Vector3 centre = enemyPositions[0];
    // With only one enemy, it is both the centre of the ring and the reference, so a candidate's
    // distance equals its radius.
    const engine::Vector3 reference = enemyPositions.size() >= 2 ? enemyPositions[1] : enemyPositions[0];
    const float limit = rule->minDis * rule->minDis;
    // Starting at -1 lets the first candidate win even at distance 0, so the best spot comes from
    // a real try.
    float bestX = centre.x, bestZ = centre.z, bestDistance = -1.0f;
    engine::Random& random = engine::Random::Shared();
    for (int attempt = 0; attempt < kReviveTries; ++attempt) {
        const float radius = static_cast<float>(random.Range(rule->minR, rule->maxR));
        const engine::Vector2 direction = RandomHorizontalDirection();
        const float x = centre.x + direction.x * radius;
        const float z = centre.z + direction.y * radius;
        // Only x and z count, as height is set later from the terrain's player entry.
        const float squared = (x - reference.x) * (x - reference.x) + (z - reference.z) * (z - reference.z);
        if (squared > bestDistance) {
            bestX = x;
            bestZ = z;
            bestDistance = squared;
        }
        // The first candidate beyond minDis ends the search; otherwise the farthest of the ten
        // tries stands. With minDis 1000, a spot 800 from the reference scores 640000 and is only
        // remembered, while one 1100 away scores 1210000 and is taken.
        if (squared > limit) {
            bestX = x;
            bestZ = z;
            break;
        }
    }
    const float height = entry->point.y;
    // A ring around an enemy near the border can reach past 7200 on either axis. The listed point
    // nearest the reference beyond minDis then replaces the spot, and its own height is used.
    if (std::fabs(bestX) > kPlayAreaHalfSize || std::fabs(bestZ) > kPlayAreaHalfSize)
        return GetClosetPostion({reference.x, height, reference.z}, rule->minDis);
    return {bestX, height, bestZ};
}

void BirthPointCfgData::DataTest() const {
    for (const engine::Vector3& point : _birthPointList)
        engine::Log::Info(engine::Value(point).ToString());
}

void BirthPointCfgData::Load(const std::optional<std::string>& text) {
    // Both tables are emptied before parsing, so unreadable text leaves no entries and the lookups
    // take their fallbacks. The point list is not cleared here and keeps its contents if the text
    // is unusable or has no "points".
    _playerDic.clear();
    _aiDic.clear();
    const std::optional<engine::Value> parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (!root)
        return;
    if (const auto points = DataUtil::TryGetDictionary(root.get(), "points")) {
        // The list gets the exact number of entries first, because the loop below writes by index
        // and does not grow it.
        if (_birthPointList.size() != points->Count())
            _birthPointList.assign(points->Count(), engine::Vector3());
        std::size_t i = 0;
        // The keys under "points" are ignored: a point's index is its place in the iteration
        // order, and the first one becomes the default point.
        for (const auto& entry : *points)
            _birthPointList[i++] = DataUtil::ParseVector3(entry.value.ToString());
    }
    if (const auto players = DataUtil::TryGetDictionary(root.get(), "player")) {
        for (const auto& entry : *players) {
            const auto fields = entry.value.AsDict();
            // An entry that is not an object is skipped, and the remaining ones still load.
            if (!fields)
                continue;
            PlayerBirthPoint point;
            point.point = DataUtil::TryGetVector3(*fields, "point");
            point.minR = DataUtil::TryGetInt(*fields, "minR");
            point.maxR = DataUtil::TryGetInt(*fields, "maxR");
            point.angle = DataUtil::TryGetVector3(*fields, "euler");
            _playerDic[entry.key] = point;
        }
    }
    if (const auto rules = DataUtil::TryGetDictionary(root.get(), "ai")) {
        for (const auto& entry : *rules) {
            const auto fields = entry.value.AsDict();
            if (!fields)
                continue;
            AIBirthPoint rule;
            rule.minDis = DataUtil::TryGetFloat(*fields, "minDis");
            rule.minR = DataUtil::TryGetInt(*fields, "minR");
            rule.maxR = DataUtil::TryGetInt(*fields, "maxR");
            rule.useSec = Flag(*fields, "useSec");
            rule.randomY = Flag(*fields, "randomY");
            _aiDic[entry.key] = rule;
        }
    }
}

} // namespace Zarn
