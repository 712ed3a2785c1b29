#pragma once

#include "game/data/profiles/iprofile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Value;
}

namespace Zarn {

/// The two season calendars the server announces under "SeasonInfo": the league season of the
/// medal ladder and the leaderboards ("common", half-month periods from the 1st and the 16th),
/// and the territory war's season ("territory"), whose id chooses between the old and the new
/// world map. The four times are exact Unix seconds: countdowns to a season's end must not drift.
class SeasonProfile : public IProfile {
public:
    /// Applies the reply's "SeasonInfo", when present. A date that does not parse throws, with the
    /// steps before it applied.
    void LoadProfile(const engine::Value& reply);

    /// The blocking request "GetTerritoryInfo", whose successful reply this profile loads.
    /// The realtime push "TerritorySeasonReset" calls it.
    static void GetTerritoryInfo();
    /// The player's season profile, as `ProfileMgr` holds it.
    static std::shared_ptr<SeasonProfile> Own();

    const std::string& StartAt() const { return _startAt; }
    const std::string& EndAt() const { return _endAt; }
    double StartAtUnixTime() const { return _startAtUnixTime; }
    double EndAtUnixTime() const { return _endAtUnixTime; }
    double TerritorySeasonStartAt() const { return _territorySeasonStartAt; }
    double TerritorySeasonEndAt() const { return _territorySeasonEndAt; }
    std::int32_t TerritorySeasonId() const { return _territorySeasonId; }
    bool IsTerritoryNewSeason() const { return _isTerritoryNewSeason; }
    bool NeedRefreshMap() const { return _needRefreshMap; }

    void SetStartAt(std::string value) { _startAt = std::move(value); }
    void SetEndAt(std::string value) { _endAt = std::move(value); }
    void SetStartAtUnixTime(double value) { _startAtUnixTime = value; }
    void SetEndAtUnixTime(double value) { _endAtUnixTime = value; }
    void SetTerritorySeasonStartAt(double value) { _territorySeasonStartAt = value; }
    void SetTerritorySeasonEndAt(double value) { _territorySeasonEndAt = value; }
    void SetTerritorySeasonId(std::int32_t value) { _territorySeasonId = value; }
    void SetIsTerritoryNewSeason(bool value) { _isTerritoryNewSeason = value; }
    void SetNeedRefreshMap(bool value) { _needRefreshMap = value; }

    /// The current season's title, with the year and month it started; "NoData" before a reply.
    std::string SeasonTitle() const;
    /// The title of the season before it.
    std::string LastSeasonTitle() const;

    /// The start of the half-month period before the one starting at `startAt` ("yyyy-MM-dd...").
    static std::string GetLastStartAt(const std::string& startAt);
    /// A server date-time text as Unix seconds, taking off the server's zone.
    static double ServerTextToUnix(const std::string& text);

private:
    void ApplyTerritory(const engine::Value& territory);

    std::string _startAt;
    std::string _endAt;
    double _startAtUnixTime = 0.0;
    double _endAtUnixTime = 0.0;
    double _territorySeasonStartAt = 0.0;
    double _territorySeasonEndAt = 0.0;
    std::int32_t _territorySeasonId = 0;
    bool _isTerritoryNewSeason = false;
    bool _needRefreshMap = false;
    bool recordSeasonFlag = false;
    bool isNewSeasonFlag = false;
};

} // namespace Zarn
