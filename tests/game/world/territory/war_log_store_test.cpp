/*
 * Runs the war log's storage against a real SQLite database in a temporary folder. Open makes a
 * box for a host value, and the tests feed it sync replies and then open the same host again to
 * see what reached the database. The host value picks the table, so different hosts keep separate
 * logs. A counter on the update message shows when the page would be told.
 */
#include "engine/device/paths.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/base/messenger.h"
#include "game/core/storage/sqlite_helper.h"
#include "game/core/storage/sqlite_helper_mgr.h"
#include "game/mail/mail_handler.h"
#include "game/net/json_rpc_result.h"
#include "game/world/territory/log/war_log_handler.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

/// The war log's box over a database of its own.
class WarLogStore : public ::testing::Test {
protected:
    // The order of these members matters: env needs the folder's path, and engine takes the
    // clock's address. They are destroyed in reverse, so the engine goes first and the folder
    // last.
    testing_support::TempFolder data;
    testing_support::ScopedEnv env{engine::Paths::kDataDirVariable, data.Path().string()};
    engine::ManualClock clock;
    engine::Engine engine{&clock};
    // Points at the box of the latest Open; its game object owns it, not this fixture.
    WarLogHandler* box = nullptr;
    int updates = 0;
    // Kept as a member so that TearDown removes the same callback that SetUp added.
    const Messenger<>::Callback count{[this] { ++updates; }};

    void SetUp() override {
        engine::SceneManager::Register("Empty", [](engine::Scene) {});
        Messenger<>::AddListener(WarLogHandler::kUpdateMessage, count);
    }
    void TearDown() override { Messenger<>::RemoveListener(WarLogHandler::kUpdateMessage, count); }

    /// A box of that host value, started as the mail box owner starts it.
    WarLogHandler& Open(const std::string& host) {
        // Set before Init, because the box names its table after this value.
        MailHandler::HostNameMd5 = host;
        // The old box is destroyed at once, so two boxes do not answer to the same database.
        if (box != nullptr)
            engine::Object::DestroyImmediate(&box->GetGameObject());
        box = &engine::GameObject::Create("Boxes").AddComponent<WarLogHandler>();
        box->Init();
        return *box;
    }

    // Content is JSON inside a JSON string, hence the escaped quotes.
    static std::string Entry(std::int64_t id, std::int32_t at) {
        return R"({"id":)" + std::to_string(id) + R"(,"Content":"{\"DEFER\":[1001,7]}","CreateAt":)" +
               std::to_string(at) + "}";
    }
    // The entries go out in the order given, so a test can send them oldest first or out of order.
    static JsonRPCResult Reply(const std::vector<std::string>& entries) {
        std::string list;
        for (const std::string& entry : entries)
            list += (list.empty() ? "" : ",") + entry;
        return JsonRPCResult(R"({"WarLogs":[)" + list + "]}");
    }
};

TEST_F(WarLogStore, AHostileHostValueOnlyNamesItsOwnTable) {
    // A host value that would end the statement and drop another table, were it written as SQL.
    const std::string hostile = "h\"; DROP TABLE \"warlog_calm\"; --";
    // Gives the other table a row, so that its loss would be noticed at the end.
    Open("calm").UpdateSyncLogResult(Reply({Entry(5, 100)}));
    WarLogHandler& log = Open(hostile);
    EXPECT_EQ(log.TableName(), "warlog_" + hostile) << "the table keeps its name";
    EXPECT_EQ(log.GetLocalLogId(), 0);
    // Id 9 is the higher id but id 8 has the later time. The next sync must start from the highest
    // id, 9, while the list puts the latest time, 8, in front.
    log.UpdateSyncLogResult(Reply({Entry(9, 200), Entry(8, 300)}));
    EXPECT_EQ(log.GetLocalLogId(), 9);
    EXPECT_TRUE(SqliteHelperMgr::Helper()->HasTable("warlog_" + hostile));
    EXPECT_TRUE(SqliteHelperMgr::Helper()->HasTable("warlog_calm")) << "the other table is still there";
    // Opening the host again reads the entries back from the database, so this also shows that
    // they were stored under the odd name.
    ASSERT_EQ(Open(hostile).Logs.size(), 2u);
    EXPECT_EQ(box->Logs[0]->id, 8) << "newest first";
    log.CleanLog();
    EXPECT_EQ(Open("calm").Logs.size(), 1u);
}

TEST_F(WarLogStore, ASyncStoresOnlyNewEntriesInFrontAndAsksFromTheHighestId) {
    WarLogHandler& log = Open("host");
    EXPECT_TRUE(log.Loaded());
    EXPECT_EQ(log.GetLocalLogId(), 0) << "a fresh install asks for everything";
    log.UpdateSyncLogResult(Reply({Entry(41, 100), Entry(42, 110)}));
    EXPECT_EQ(log.GetLocalLogId(), 42);
    // 42 is sent again with the same time, as when two syncs overlap; 43 alone is new.
    log.UpdateSyncLogResult(Reply({Entry(42, 110), Entry(43, 120)}));
    ASSERT_EQ(log.Logs.size(), 3u) << "the entry already held is not taken twice";
    EXPECT_EQ(log.Logs[0]->id, 43);
    // A duplicate row in the database would come back here as a fourth entry.
    EXPECT_EQ(Open("host").Logs.size(), 3u) << "and is stored once";
    // Counted from here, because the earlier calls have sent updates too.
    const int before = updates;
    box->UpdateSyncLogResult(Reply({}));
    box->UpdateSyncLogResult(JsonRPCResult(R"({"WarLogs":"none"})"));
    box->UpdateSyncLogResult(JsonRPCResult(R"({"Other":1})"));
    EXPECT_EQ(updates, before + 3) << "every reply tells the page";
    EXPECT_EQ(box->Logs.size(), 3u);
}

TEST_F(WarLogStore, ARestartHoldsTheNewestFiftyAndAFailedBatchStoresNone) {
    WarLogHandler& log = Open("host");
    std::vector<std::string> entries;
    for (int i = 1; i <= 70; ++i)
        entries.push_back(Entry(i, 1000 + i));
    log.UpdateSyncLogResult(Reply(entries));
    WarLogHandler& again = Open("host");
    // Of ids 1 to 70 the newest fifty are 21 to 70. The limit applies on loading.
    ASSERT_EQ(again.Logs.size(), 50u);
    EXPECT_EQ(again.Logs.front()->id, 70);
    EXPECT_EQ(again.Logs.back()->id, 21);
    // Two new entries with one id between them: the insert of the second fails, so neither stays.
    again.Logs.clear();
    // Both logs are fresh objects with the same default id, which the table does not accept twice.
    // The batch has to be undone as a whole, or the first would remain.
    again.SaveLogs({std::make_shared<WarLog>(again.TableName()), std::make_shared<WarLog>(again.TableName())});
    // Logs was emptied above, so the 70 does not come from the entries in memory.
    EXPECT_EQ(again.GetLocalLogId(), 70);
    EXPECT_EQ(Open("host").Logs.size(), 50u);
}

} // namespace
} // namespace Zarn
