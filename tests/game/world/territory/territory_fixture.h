#pragma once

#include "game/data/config/game_config.h"
#include "game/data/config/platform_config.h"
#include "game/data/profile_fixture.h"

#include <cstdint>
#include <string>

namespace testing_support {

/// A small world map of two war areas and the war's rules, on the clock of the week of Monday
/// 13 November 2023 at UTC+8 (week key 231113).
class TerritoryFixture : public ProfileFixture {
protected:
    /// Monday 13 November 2023 00:00 at UTC+8.
    static constexpr double kMonday = 1699804800;

    static double At(int day, int hour, int minute = 0, int second = 0) {
        return kMonday + ((day * 24 + hour) * 60 + minute) * 60 + second;
    }

    void SetUp() override {
        ProfileFixture::SetUp();
        Zarn::GameConfig::SetRegion(Zarn::ServerRegion::Global);
        WriteConfig("territory", kRegions);
        WriteConfig("territoryOld", kRegions);
        WriteConfig("territoryMisc", kRules);
        WriteConfig("mapRegionColorOld", R"(["#3CC8FFA0", "#FFB02EA0", "#80FF00A0"])");
    }
    void TearDown() override {
        Zarn::GameConfig::SetRegion(Zarn::ServerRegion::Global);
        ProfileFixture::TearDown();
    }
    void SetNow(double unixSeconds) { timeManager->ResetServerTime(static_cast<std::int64_t>(unixSeconds) * 1000); }

    // Area 1: 1001 - 1002 - 1003 (an outer region); area 2: 2001 - 2002, 2001 - 2003 (the
    // capital); 1001 and 2001 are neighbours across the areas.
    static constexpr const char* kRegions = R"({"id": "tag/lv/lnk/rwd/c_ds/c_df/c_os/c_of/c_ocySc/c_sc/robot/type",
        "1001": "1/1/1002,2001/JB:1000/10/5/20/5/30/3/1,2/0",
        "2001": "2/1/1001,2002,2003/JB:1000/10/5/20/5/30/3//0",
        "1002": "1/2/1001,1003/JB:2000/10/5/20/5/40/3//0",
        "1003": "1/3/1002/JB:3000/10/5/20/5/50/3//1",
        "2002": "2/1/2001/JB:1000/10/5/20/5/30/3//0",
        "2003": "2/5/2001/ZS:100/10/5/20/5/100/3//0"})";
    // Global's west area declares from Wednesday 20:00 for two hours, with ten minutes for late
    // bids; China declares for every area from Wednesday 06:00 for 14 hours.
    static constexpr const char* kRules = R"({
        "bidPrice": {"1": {"base": 500, "add": 100, "max": 5000}, "2": {"base": "1000", "add": 200, "max": 10000}},
        "bidCntLimit": 3, "maxOwnTerritoryCount": 5, "weeklyRwdTimeOffsetHours": 152, "memberCntPerGroup": 4,
        "Global": {"bidPeriod": {"1": {"start": 68, "duration": 2, "delay": 600},
                                 "2": {"start": 70, "duration": 8, "delay": 600}}},
        "China": {"bidPeriod": {"0": {"start": 54, "duration": 14, "delay": 300}}}})";
};

} // namespace testing_support
