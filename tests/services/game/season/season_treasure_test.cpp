/*
 * Checks the season treasure, the team season chest and the granted privilege against a running
 * test server. State is prepared by seeding JSON text into a pilot's profile or by changing a
 * record on the server thread, then the code under test runs, and the outcome is read back from
 * the stored profile. The order of seeding matters: the clock is moved first, because the season a
 * record names must be the one running when it is used.
 */
#include "services/game/season/manual/sznman_record.h"
#include "services/game/season/season_calendar.h"
#include "services/game/season/season_treasure.h"
#include "services/net/http_message.h"
#include "services/server_context.h"
#include "services/support/game_pilot.h"
#include "services/support/test_server.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;
using Zarn::Services::SeasonCalendar;
using Zarn::Services::SeasonTreasure;
using Zarn::Services::SznManRecord;

constexpr double kDay = 86400.0;

// Nested records live in the profile as JSON text, so they are parsed here. An absent key and text
// that is not an object both give an empty dictionary, which lets a test ask Contains on a record
// that was never written.
engine::ValueDict Object(const engine::ValueDict& profile, const std::string& key) {
    const engine::Value* text = profile.Find(key);
    const auto parsed = text != nullptr ? engine::Json::Parse(text->ToString()).AsDict() : nullptr;
    return parsed ? *parsed : engine::ValueDict();
}

std::string Text(const engine::ValueDict& object) {
    return engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(object)));
}

/// The pilot's season pass record, read and changed as a method of his would.
template <typename Change>
void WithRecord(TestServer& server, GamePilot& pilot, Change change) {
    const std::int64_t id = pilot.PlayerId();
    // The body runs on the server's own thread, since it touches the same context as the request
    // handlers. An assertion that fails inside leaves only this lambda, and then the change is not
    // applied.
    server.Server().RunOnServerThread([&] {
        Zarn::Services::ServerContext& context = server.Server().Context();
        auto row = context.Database().Query("SELECT user_id FROM players WHERE player_id = ?1", {id});
        ASSERT_TRUE(row.Step());
        const std::string userId = row.ColumnText(0);
        auto player = context.Players().Find(userId);
        const Zarn::Services::HttpRequest http;
        Zarn::Services::GameCall call(context, http, "test", {}, userId);
        // The player is moved into the call, so from here on the call holds the current copy. That
        // is why the save below takes call.Player() and not the local variable.
        call.SetPlayer(std::move(*player));
        Zarn::Services::SznManRecord record(call);
        change(record);
        // The record is saved before the player is, so that what the change did is part of the
        // player that reaches the store.
        record.Save();
        context.Players().Save(call.Player());
    });
}

class SeasonTreasureTest : public ::testing::Test {
protected:
    /// A record of the running season past its last level, on the season's last day.
    void SeedTopRecord(std::int32_t ticket) {
        const double now = static_cast<double>(server.Clock().NowSeconds());
        const int season = SeasonCalendar::SeasonIdAt(now);
        // Half a day before the next season starts: late enough to be the last day, yet twelve
        // hours clear of the rollover.
        const double lastDay = SeasonCalendar::SeasonStart(season + 1) - kDay / 2;
        // The clock advances in milliseconds while the calendar counts seconds, hence the factor
        // of 1000.
        server.Clock().Advance(static_cast<std::int64_t>((lastDay - now) * 1000.0));
        engine::ValueDict record;
        record.Set("id", season);
        record.Set("sc", 999999);
        record.Set("ti", ticket);
        pilot.Seed("SznMan", Text(record));
    }

    TestServer server;
    GamePilot pilot{server};
};

TEST_F(SeasonTreasureTest, TheDaysFirstWinAddsOneBatchOnceTheTreasureIsOpen) {
    SeedTopRecord(1);
    bool first = false;
    bool second = true;
    WithRecord(server, pilot, [&](SznManRecord& record) {
        ASSERT_TRUE(record.IsTreasureOpen());
        record.CountWin();
        // Each win is counted on the record first and then offered to the treasure. The pair runs
        // twice on one day, so only the first may report a batch.
        first = SeasonTreasure::CountWin(record);
        record.CountWin();
        second = SeasonTreasure::CountWin(record);
    });
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    const engine::ValueDict record = Object(pilot.Stored(), "SznMan");
    const engine::ValueDict batches = *record.At("tre").AsDict();
    ASSERT_EQ(batches.Count(), 1u);
    const std::string type = batches.begin()->key;
    // The type of a batch is not fixed, so any of the four is accepted and the later checks are
    // built from the one found.
    EXPECT_TRUE(type == "gold" || type == "XP" || type == "LT" || type == "MK") << type;
    EXPECT_EQ(batches.begin()->value.ToInt32(), 1);
    // The prefix is compared with its colon: for "gold" the first five characters must be "gold:".
    EXPECT_EQ(record.At("lgt").ToString().substr(0, type.size() + 1), type + ":");
}

TEST_F(SeasonTreasureTest, AClosedTreasureGainsNothing) {
    // A ticket of 2 is no privilege of the first kind: the treasure stays shut.
    SeedTopRecord(2);
    bool added = true;
    WithRecord(server, pilot, [&](SznManRecord& record) {
        record.CountWin();
        added = SeasonTreasure::CountWin(record);
    });
    EXPECT_FALSE(added);
    EXPECT_FALSE(Object(pilot.Stored(), "SznMan").Contains("tre"));
}

class SeasonChestTest : public ::testing::Test {
protected:
    // A chest value of 1 is one still waiting, and payment turns it into 2, as the test below
    // reads back.
    void SeedLastSeason(std::int32_t chest) {
        engine::ValueDict last;
        last.Set("T", 120);
        last.Set("max", 640);
        last.Set("sb", chest);
        engine::ValueDict medals;
        medals.Set("last", engine::Value(std::make_shared<engine::ValueDict>(last)));
        pilot.Seed("MedalRecord", Text(medals));
    }

    TestServer server;
    GamePilot pilot{server};
};

TEST_F(SeasonChestTest, PaysTheWaitingChestOnceAndRefusesWithoutOne) {
    // Asked before anything is seeded, so this refusal covers a pilot without any last season.
    EXPECT_EQ(pilot.Call("TeamLogic:ReceiveTeamSeasonChest", "").At("code").ToInt32(), -24150);
    SeedLastSeason(1);
    const std::int32_t goldBefore = pilot.Stored().At("Gold").ToInt32();
    const engine::ValueDict paid = pilot.Call("TeamLogic:ReceiveTeamSeasonChest", "");
    ASSERT_EQ(paid.At("code").ToInt32(), 0) << paid.At("errorMsg").ToString();
    const auto content = engine::Json::Parse(paid.At("TempChestContent").ToString()).AsDict();
    ASSERT_NE(content, nullptr);
    EXPECT_GT(content->At("JB").ToInt32(), 0);
    const engine::ValueDict stored = pilot.Stored();
    // The amount is taken from the reply and not fixed here, so the test holds whatever the chest
    // contains, as long as reply and profile agree.
    EXPECT_EQ(stored.At("Gold").ToInt32(), goldBefore + content->At("JB").ToInt32());
    EXPECT_EQ(Object(stored, "MedalRecord").At("last").AsDict()->At("sb").ToInt32(), 2);
    // Nothing pays twice.
    EXPECT_EQ(pilot.Call("TeamLogic:ReceiveTeamSeasonChest", "").At("code").ToInt32(), -24150);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), goldBefore + content->At("JB").ToInt32());
}

TEST_F(SeasonChestTest, TheOwnersGrantGivesTheRunningSeasonsPrivilege) {
    const std::int64_t id = pilot.PlayerId();
    bool granted = false;
    bool stranger = true;
    server.Server().RunOnServerThread([&] {
        granted = SeasonTreasure::GrantPrivilege(server.Server().Context(), id);
        // An id 1000 above the pilot's belongs to no player on this server, and the grant must
        // answer false for it.
        stranger = SeasonTreasure::GrantPrivilege(server.Server().Context(), id + 1000);
    });
    EXPECT_TRUE(granted);
    EXPECT_FALSE(stranger);
    // No record was seeded, so the grant itself has to produce one that names the running season.
    const engine::ValueDict record = Object(pilot.Stored(), "SznMan");
    EXPECT_EQ(record.At("ti").ToInt32(), 1);
    EXPECT_EQ(record.At("id").ToInt32(), SeasonCalendar::SeasonIdAt(static_cast<double>(server.Clock().NowSeconds())));
}

} // namespace
