/*
 * Checks the territory week's calendar: the key that names a week, the phase shown to players and
 * the status of one region for one squadron. Times are counted from Monday 00:00 at UTC+8, either
 * as instants or as an offset in seconds. Rows loads region records into the shared
 * TerritoryProfile. The texts come from the language set in SetUp, and the clock from SetNow where
 * a function reads it itself.
 */
#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/core/time/time_formatter.h"
#include "game/data/config/platform_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/data/territory_utils.h"

#include "territory_fixture.h"

namespace Zarn {
namespace {

// The week begins at kMonday, 13 November 2023, so the records' sequence 231113 is the current
// week.
class TerritoryCalendarTest : public testing_support::TerritoryFixture {
protected:
    void SetUp() override {
        TerritoryFixture::SetUp();
        // The colon is itself a translated text that is put after a hint, so "Declarations open
        // in" comes out as "Declarations open in:". The {0} is filled with the zone's name.
        I18N::LoadLanguage(R"({":": ":", "DeclarationStartIn": "Declarations open in", "DeclarationEndsIn":
            "Declarations close in", "WarStartIn": "Battles begin in", "BattleStartInProgress": "Battles under way",
            "WarStartIn_Global": "Battles in the {0} begin in", "WeeklyEmpireWarEnds": "The week's battles are over",
            "DeclarationExtended": "extended", "WestZone": "Western zone", "DeclarationEndsIn_Global": "Declarations in the {0} close in"})");
    }
    void TearDown() override {
        I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
        TerritoryFixture::TearDown();
    }
    static std::shared_ptr<TerritoryProfile> Profile() { return ProfileMgr::Get<TerritoryProfile>(); }
    static void Rows(const std::string& rows) { Profile()->LoadTerritoryData(engine::Json::Parse(rows).AsList()); }
    // Adds up in whole seconds and converts last. A week has 604800 s, well within what a float
    // holds exactly, so offsets can be compared for equality.
    static float Hours(int hours, int minutes = 0, int seconds = 0) {
        return static_cast<float>((hours * 60 + minutes) * 60 + seconds);
    }
};

TEST_F(TerritoryCalendarTest, TheWeekKeyIsTheMondayOfTheWeekAtUtcPlus8) {
    struct Case {
        double at;
        std::int32_t key;
    };
    // The key is the Monday's date written as year, month and day, two digits each: 13 November
    // 2023 gives 231113. It changes with the first second of Monday, so kMonday - 1 still gives
    // 231106.
    const Case cases[] = {
        {kMonday, 231113},        {At(6, 23, 59, 59), 231113}, // a Sunday belongs to the week before it
        {At(7, 0), 231120},       {kMonday - 1, 231106},
        {At(7, 1), 231120},   // 17:00 on Sunday at UTC, already Monday at UTC+8
        {1704038400, 240101}, // Monday 1 January 2024 00:00 at UTC+8
        {1704038400 - 1, 231225},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TerritoryProfile::BidSeqAt(c.at), c.key) << c.at;
    SetNow(1704038400);
    EXPECT_EQ(TerritoryProfile::GetThisWeekBidSeq(), 240101);
    // The week before has to be found by date, not by taking 7 from the key: 240101 goes back to
    // 231225.
    EXPECT_EQ(TerritoryProfile::GetLastWeekBidSeq(), 231225);
}

TEST_F(TerritoryCalendarTest, TheDisplayStateOfEachPhaseWithItsTexts) {
    struct Case {
        ServerRegion region;
        float offset;
        std::int32_t state;
        double seconds;
        const char* hint;
    };
    // The seconds run to the end of the phase. In China 10 h plus 44 h reaches 54 h, and 60 h plus
    // 8 h reaches 68 h. One second after 116 h 46 min the wait for the next battle begins, and
    // 23:13:59 more brings it to 140 h.
    const Case cases[] = {
        {ServerRegion::China, Hours(10), 0, Hours(44), "Declarations open in:"},
        {ServerRegion::China, Hours(54), 0, 0, "Declarations open in:"}, // a boundary: the earlier phase
        {ServerRegion::China, Hours(60), 1, Hours(8), "Declarations close in:"},
        {ServerRegion::China, Hours(116, 10), 3, Hours(0, 36), "Battles under way"},
        // h.mm: the battle of 116.46 ends at 116 h 46 min.
        {ServerRegion::China, Hours(116, 45, 59), 3, 1, "Battles under way"},
        {ServerRegion::China, Hours(116, 46), 3, 0, "Battles under way"},
        {ServerRegion::China, Hours(116, 46, 1), 2, Hours(23, 13, 59), "Battles begin in:"},
        {ServerRegion::China, Hours(150), -1, 0, "The week's battles are over"},
        {ServerRegion::Global, Hours(100), 201, Hours(34), "Battles in the Western zone begin in:"},
        {ServerRegion::Global, Hours(63), 101, Hours(7), "Declarations in the Western zone close in:"},
        {ServerRegion::Global, Hours(160), -1, 0, "The week's battles are over"},
        {ServerRegion::Global, Hours(167, 59, 59), -1, 0, "The week's battles are over"},
    };
    // The clock stays at Monday 01:00 while the offsets run through the week, because the phase
    // follows the offset passed in.
    SetNow(At(0, 1));
    for (const Case& c : cases) {
        std::string hint;
        std::string time;
        // Starts from a value that no case expects, so a call that left it unset would fail.
        double seconds = -7;
        const std::int32_t state =
            TerritoryUtils::GetTerritoryDisplayState_UI(c.region, c.offset, false, hint, time, seconds);
        EXPECT_EQ(state, c.state) << c.offset;
        // Once the week is over the seconds are not checked; the empty time text below is what
        // counts.
        if (c.state != -1)
            EXPECT_NEAR(seconds, c.seconds, 1) << c.offset;
        EXPECT_EQ(hint, c.hint) << c.offset;
        // The countdown is the time to the phase's end; none once the week's war is over.
        EXPECT_EQ(time, c.state == -1 ? "" : TimeFormatter::FormatTime(c.seconds, TimeFormatter::TimeUnitType::t1))
            << c.offset;
    }
}

TEST_F(TerritoryCalendarTest, ALateBidKeepsTheDeclarationStateAfterItsRowHasEnded) {
    GameConfig::SetRegion(ServerRegion::China);
    // China's window opens at 54 h for 14 h with 300 s for late bids; a region's last bid came
    // at 67:59:30, which keeps it open to 68:01:00.
    const double bid = At(2, 19, 59, 30);
    // With state 1 the eighth field is the time of the last bid; the status test further down puts
    // a battle's time in the same field.
    Rows(R"([[1001, 5, 600, 2, 6, 231113, 1, )" + std::to_string(static_cast<std::int64_t>(bid)) +
         R"(, 0, "", "Red Wings", 3, 1]])");
    // The clock and the offset are set to the same moment, 68:00:20, since the record holds an
    // instant and the phase is given as an offset.
    SetNow(At(2, 20, 0, 20));
    std::string hint;
    std::string time;
    double seconds = 0;
    const float offset = TerritoryUtils::WeekOffset(At(2, 20, 0, 20));
    EXPECT_EQ(offset, Hours(68, 0, 20));
    EXPECT_EQ(TerritoryUtils::GetTerritoryDisplayState_UI(ServerRegion::China, offset, false, hint, time, seconds), 1);
    // The regular window closed at 68:00:00, but the extended one runs to 68:01:00, which leaves
    // 40 s.
    EXPECT_EQ(seconds, 40);
    EXPECT_EQ(hint, "Declarations close in:");
    // The hint stays the usual one; only the time text says that the window was extended.
    EXPECT_EQ(time, TimeFormatter::FormatTime(40, TimeFormatter::TimeUnitType::t1) + "(extended)");
    SetNow(At(2, 20, 1, 1));
    EXPECT_EQ(
        TerritoryUtils::GetTerritoryDisplayState_UI(ServerRegion::China, Hours(68, 1, 1), false, hint, time, seconds),
        2)
        << "the extension is over";
}

// Squadron 12 asks about the same region in each case. The seconds are positive before the next
// step and negative after the last one. On Thursday 12:00 the window has been closed since
// Wednesday 22:10, which is 13 h 50 min or 14 * 3600 - 600 s.
TEST_F(TerritoryCalendarTest, ARegionsBattleStatusForOneSquadron) {
    // Region 1001 is in area 1, whose window is Wednesday 20:00 to 22:00 (22:10 for late bids).
    struct Case {
        const char* row; // owner, bidder, sequence, state, battle time (hours after Monday 00:00)
        double now;
        TerritoryBattleStatus status;
        double seconds;
    };
    // State 2 waits until the battle's time and then counts as fighting: hour 134 seen from hour
    // 84 leaves 50 h, and 5 s past the start gives -5. States 3 and 4 count from the close of
    // bidding even though a battle time is set.
    const Case cases[] = {
        {"12, 0, 231106, 2, 0", At(3, 12), TerritoryBattleStatus::NoBidder, 0}, // last week's bid
        {"12, 0, 231113, 1, 0", At(3, 12), TerritoryBattleStatus::NoBidder, 0},
        {"5, 6, 231113, 1, 0", At(3, 12), TerritoryBattleStatus::NotParticipant, 0},
        {"5, 12, 231113, 1, 0", At(2, 10), TerritoryBattleStatus::WaitBid, 10 * 3600},
        {"5, 12, 231113, 1, 0", At(2, 21), TerritoryBattleStatus::InBidPeriod, 3600},
        {"5, 12, 231113, 1, 0", At(3, 12), TerritoryBattleStatus::WaitArrange, -(14 * 3600 - 600)},
        {"12, 7, 231113, 2, 134", At(3, 12), TerritoryBattleStatus::WaitBattle, (134 - 84) * 3600},
        {"12, 7, 231113, 2, 84", At(3, 12, 0, 5), TerritoryBattleStatus::IsFighting, -5},
        {"12, 7, 231113, 3, 84", At(3, 12), TerritoryBattleStatus::IsFighting, -(14 * 3600 - 600)},
        {"12, 7, 231113, 4, 84", At(3, 12), TerritoryBattleStatus::IsClosed, -(14 * 3600 - 600)},
    };
    for (const Case& c : cases) {
        std::vector<std::int64_t> f;
        const auto fields = engine::Json::Parse(std::string("[") + c.row + "]").AsList();
        for (const auto& part : *fields)
            f.push_back(part.ToInt64());
        // Zero means no battle time and has to stay zero; adding Monday to it would make it a real
        // instant.
        const std::int64_t battle = f[4] == 0 ? 0 : static_cast<std::int64_t>(kMonday) + f[4] * 3600;
        Rows("[[1001, " + std::to_string(f[0]) + ", 600, 203, " + std::to_string(f[1]) + ", " + std::to_string(f[2]) +
             ", " + std::to_string(f[3]) + ", " + std::to_string(battle) + R"(, 0, "", "Red Wings", 3, 1]])");
        double seconds = 0;
        EXPECT_EQ(Profile()->GetTerritoryBattleStatusDetailAt(12, 1001, c.now, seconds), c.status) << c.row;
        EXPECT_EQ(seconds, c.seconds) << c.row;
    }
    double seconds = 0;
    // 4242 has no configuration at all, while 1002 is configured but has no row loaded, so the two
    // fail differently.
    EXPECT_EQ(Profile()->GetTerritoryBattleStatusDetailAt(12, 4242, At(3, 12), seconds),
              TerritoryBattleStatus::InvalidCfg);
    EXPECT_EQ(Profile()->GetTerritoryBattleStatusDetailAt(12, 1002, At(3, 12), seconds),
              TerritoryBattleStatus::InvalidRecord);
    // The hundreds of the count are the owner's fighters, the units the bidder's.
    const auto record = Profile()->GetTerritoryRegionRecord(1001);
    // The record is the last case's row, held by 12 with 7 as bidder and a count of 203: 203 / 100
    // is 2 and the rest is 3. Squadron 8 is neither, so it gets 0.
    EXPECT_EQ(TerritoryUtils::GetParticipateMemberCnt(record.get(), 12), 2);
    EXPECT_EQ(TerritoryUtils::GetParticipateMemberCnt(record.get(), 7), 3);
    EXPECT_EQ(TerritoryUtils::GetParticipateMemberCnt(record.get(), 8), 0);
}

} // namespace
} // namespace Zarn
