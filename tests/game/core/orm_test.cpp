/*
 * Exercises the mapping between record objects and SQLite rows against a real database file in a
 * temporary folder. A record is turned into columns, written through the helper, read back by
 * query and imported into a fresh record; the same import also accepts a dictionary. The
 * conversion rules are checked separately, including the values that must be refused. The last
 * tests cover transactions, the closed state, and the shared helper whose life is tied to a scene.
 */
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/storage/database_error.h"
#include "engine/storage/transaction.h"
#include "game/core/storage/sqlite_helper.h"
#include "game/core/storage/sqlite_helper_mgr.h"
#include "tests/game/core/mail_record.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

using engine::SqlValue;
using namespace Zarn;

using Zarn::test::MailKind;
using Zarn::test::MailRecord;

namespace {

// The order of the members matters. The folder must exist before the environment variable can
// point at it, and the variable must be set before the helper resolves its file name. Destruction
// runs in reverse, so the helper is gone before the folder is.
class Orm : public ::testing::Test {
protected:
    testing_support::TempFolder data;
    testing_support::ScopedEnv env{engine::Paths::kDataDirVariable, data.Path().string()};
    SqliteHelper helper{"orm.db"};

    // Two tables share the same columns: one is named after the record type, the other contains a
    // space and double quotes, so statements that fail to quote the identifier break on it.
    void SetUp() override {
        const auto columns = SqliteHelper::GetColumnsByType(MailRecord());
        helper.ExecuteSql(SqliteHelper::CreateTableSql("MailRecord", columns), true);
        helper.ExecuteSql(SqliteHelper::CreateTableSql("team \"mail\"", columns), true);
    }

    // Builds a record with every field filled. An empty table name leaves the choice to the record
    // type. The score 0.25 is exact in binary, which lets the tests compare it with plain
    // equality.
    static MailRecord Mail(std::int64_t id, std::string title, std::string table = {}) {
        MailRecord mail(std::move(table));
        mail.id = id;
        mail.Title = std::move(title);
        mail.CreateAt = 1700000000;
        mail.Score = 0.25;
        mail.Starred = true;
        mail.Kind = MailKind::Team;
        return mail;
    }

    // Reads a whole table in id order, so tests can index the result. Each row gets a new record
    // because importing NULL leaves a number unchanged; a reused record would carry values over
    // from the row before.
    std::vector<MailRecord> All(const std::string& table) {
        std::vector<MailRecord> mails;
        auto reader = helper.ExecuteQuery("SELECT * FROM " + SqliteHelper::QuoteIdentifier(table) + " ORDER BY id");
        while (reader.Read()) {
            MailRecord mail;
            mail.Import(reader);
            mails.push_back(mail);
        }
        reader.Close();
        return mails;
    }
};

// The type's own fields come first and the id last, and the index 3 used below depends on that
// order. Starred is true in this record, yet its column value is NULL, so a bool does not survive
// a round trip through the table.
TEST_F(Orm, ColumnsAreOwnFieldsThenIdAndOnlyStorableKindsAreBound) {
    const auto columns = SqliteHelper::GetColumnsByType(Mail(9, "hi"));
    std::vector<std::string> names;
    for (const Column& column : columns)
        names.push_back(column.ColumnName());
    EXPECT_EQ(names, (std::vector<std::string>{"Title", "CreateAt", "Score", "Starred", "Kind", "id"}));
    EXPECT_TRUE(engine::IsNull(columns[3].ColumnValue())) << "a bool is stored as NULL";
    EXPECT_EQ(SqliteHelper::GetPrimaryColumn(columns)->ColumnName(), "id");
}

TEST_F(Orm, InsertQueryAndDeleteByTableName) {
    // The title holds a quote and a whole statement. It must come back unchanged, which shows that
    // the text is treated as a value and not as SQL.
    EXPECT_EQ(helper.Insert(Mail(1, "It's; DROP TABLE MailRecord; --"), true), 1);
    EXPECT_EQ(helper.Insert(Mail(2, "second", "team \"mail\""), true), 1);
    // An empty title is still a valid row. Records 1 and 3 land in the type's own table and record
    // 2 in the quoted one, hence the size of 2 below.
    MailRecord noTitle = Mail(3, "");
    EXPECT_EQ(helper.Insert(noTitle, true), 1);

    const auto stored = All("MailRecord");
    ASSERT_EQ(stored.size(), 2u) << "an empty table name means the type's own name";
    EXPECT_EQ(stored[0].Title, "It's; DROP TABLE MailRecord; --");
    EXPECT_EQ(stored[0].CreateAt, 1700000000);
    EXPECT_EQ(stored[0].Score, 0.25);
    EXPECT_EQ(All("team \"mail\"").at(0).Title, "second");

    // The title given here differs from the stored one, so matching on more than the id would
    // delete nothing. Record 3 is the row that remains.
    EXPECT_EQ(helper.Delete(Mail(1, "other title"), true), 1) << "deleted by id alone";
    EXPECT_EQ(All("MailRecord").size(), 1u);
}

// The last argument of Insert chooses how a failure is reported: false logs an error and returns 0
// rows, true throws. Code 19 is SQLite's result code for a constraint violation, here a repeated
// id.
TEST_F(Orm, ConstraintFailureIsLoggedOrThrownWithCode19) {
    helper.Insert(Mail(1, "a"), true);
    engine::LogCapture log;
    EXPECT_EQ(helper.Insert(Mail(1, "b"), false), 0);
    EXPECT_GT(log.Errors(), 0);
    try {
        helper.Insert(Mail(1, "b"), true);
        FAIL() << "a duplicate row was stored";
    } catch (const engine::DatabaseError& error) {
        EXPECT_EQ(error.Code(), 19);
    }
}

// The result columns are in a different order from the fields and one has no field at all;
// matching by name makes the first harmless and skips the second. Numbers in text are parsed, so
// '1.5' becomes 1.5.
TEST_F(Orm, ImportMatchesColumnsByNameAndConverts) {
    auto reader = helper.ExecuteQuery("SELECT 5 AS id, 'x' AS Title, 1 AS Unknown, 2.5 AS CreateAt, '1.5' AS Score");
    ASSERT_TRUE(reader.Read());
    MailRecord mail;
    mail.Import(reader);
    reader.Close();
    EXPECT_EQ(mail.id, 5);
    EXPECT_EQ(mail.Title, "x");
    EXPECT_EQ(mail.CreateAt, 2) << "halves go to the even neighbour";
    EXPECT_EQ(mail.Score, 1.5);

    auto nulls = helper.ExecuteQuery("SELECT NULL AS Title, NULL AS CreateAt, NULL AS Starred");
    ASSERT_TRUE(nulls.Read());
    // The record starts with known values so that a field left alone can be told from one
    // overwritten with zero.
    MailRecord stored = Mail(1, "keep");
    stored.Import(nulls);
    nulls.Close();
    EXPECT_EQ(stored.Title, "") << "NULL is the empty text";
    EXPECT_EQ(stored.CreateAt, 1700000000) << "NULL leaves a number as it was";
    EXPECT_TRUE(stored.Starred);

    // Import does not undo its work when it throws: a caller that catches the error holds a record
    // that is partly new and partly old.
    auto bad = helper.ExecuteQuery("SELECT 'new' AS Title, 'soon' AS CreateAt");
    ASSERT_TRUE(bad.Read());
    MailRecord partly = Mail(1, "keep");
    EXPECT_THROW(partly.Import(bad), engine::InvalidCastError);
    EXPECT_EQ(partly.Title, "new") << "fields before the failing one keep their new values";
}

// The dictionary form goes by field name as well and applies the same rounding: 3.5 gives 4 here,
// as 2.5 gave 2 from a row.
TEST(OrmImport, FromADictionaryByFieldName) {
    engine::ValueDict reply;
    reply.Set("Unknown", engine::Value(1));
    reply.Set("Score", engine::Value("2.25"));
    reply.Set("Title", engine::Value("hello"));
    reply.Set("CreateAt", engine::Value(3.5));
    reply.Set("Starred", engine::Value(true));
    reply.Set("Kind", engine::Value(MailKind::Team));
    reply.Set("id", engine::Value(std::int64_t{9}));
    MailRecord mail;
    mail.Import(reply);
    EXPECT_EQ(mail.Title, "hello");
    EXPECT_EQ(mail.CreateAt, 4) << "halves go to the even neighbour";
    EXPECT_EQ(mail.Score, 2.25);
    EXPECT_TRUE(mail.Starred);
    EXPECT_EQ(mail.Kind, MailKind::Team) << "an enumeration is passed on unconverted, and fits";
    EXPECT_EQ(mail.id, 9);

    // A null entry is a zero of the field's kind; an absent one leaves the field alone.
    engine::ValueDict nulls;
    nulls.Set("Title", engine::Value());
    // This differs from a database row, where NULL keeps the old number: a null dictionary entry
    // resets CreateAt to 0.
    nulls.Set("CreateAt", engine::Value());
    mail.Import(nulls);
    EXPECT_EQ(mail.Title, "");
    EXPECT_EQ(mail.CreateAt, 0);
    EXPECT_EQ(mail.Score, 2.25);

    // A value that does not fit stops the import after the fields before it.
    engine::ValueDict bad;
    bad.Set("Title", engine::Value("new"));
    bad.Set("CreateAt", engine::Value("soon"));
    // Score itself is a good value, but it comes after the failing CreateAt and so is not applied;
    // the record keeps 2.25.
    bad.Set("Score", engine::Value(1.0));
    EXPECT_THROW(mail.Import(bad), engine::InvalidCastError);
    EXPECT_EQ(mail.Title, "new");
    EXPECT_EQ(mail.Score, 2.25);
    // A list cannot become a number either and raises the same error as unreadable text.
    bad.Set("CreateAt", engine::Value::NewList());
    EXPECT_THROW(mail.Import(bad), engine::InvalidCastError);
}

TEST(OrmConversion, ConvertToBaseType) {
    // Results come back in the widest storage form: integers, bools and chars as 64-bit integers,
    // floats as doubles. 0.1 is first rounded to single precision, so it does not equal the double
    // 0.1. The accented letter is two bytes in UTF-8 but yields one code, 0xe9.
    const struct {
        SqlValue value;
        FieldType type;
        SqlValue expected;
    } cases[] = {
        {std::int64_t{7}, FieldType::Int32, std::int64_t{7}},
        {2.5, FieldType::Int32, std::int64_t{2}},
        {3.5, FieldType::Int32, std::int64_t{4}},
        {std::string("-12"), FieldType::Int16, std::int64_t{-12}},
        {std::string("TRUE"), FieldType::Bool, std::int64_t{1}},
        {0.0, FieldType::Bool, std::int64_t{0}},
        {std::int64_t{42}, FieldType::Text, std::string("42")},
        {SqlValue(), FieldType::Text, std::string()},
        {std::string("é"), FieldType::Char, std::int64_t{0xe9}},
        {0.1, FieldType::Float, static_cast<double>(0.1f)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DBModelBase::ConvertToBaseType(c.value, c.type), c.expected) << static_cast<int>(c.type);

    // Values that do not fit are refused instead of being cut off: 70000 exceeds 32767 and 256
    // exceeds 255. The number 2.5 can be rounded to an integer, but the text "2.5" cannot, and
    // NULL has an empty text form but no integer form.
    for (const auto& [value, type] : std::vector<std::pair<SqlValue, FieldType>>{
             {std::int64_t{70000}, FieldType::Int16},
             {std::int64_t{256}, FieldType::Byte},
             {std::string("2.5"), FieldType::Int32},
             {std::string("yes"), FieldType::Bool},
             {SqlValue(), FieldType::Int32},
         })
        EXPECT_THROW(DBModelBase::ConvertToBaseType(value, type), engine::InvalidCastError);
}

// The logged text escapes the quote with a backslash, which is not SQLite's own quoting, so a
// logged statement cannot be relied on to run as it stands. The stored title shows that the
// escaping stays out of the data.
TEST_F(Orm, ShowSqlRendersValuesForTheLogOnly) {
    helper.ShowSql = true;
    engine::LogCapture log;
    helper.Insert(Mail(4, "It's"), true);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "'It\\'s'"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "sql : <b>INSERT INTO \"MailRecord\""));
    EXPECT_EQ(All("MailRecord").at(0).Title, "It's");
}

TEST_F(Orm, HasTableTransactionsAndClosedHelper) {
    EXPECT_TRUE(helper.HasTable("MailRecord"));
    EXPECT_FALSE(helper.HasTable("Missing"));
    EXPECT_FALSE(helper.HasTable(""));
    {
        // The transaction lives until the closing brace. Leaving the block without a Commit undoes
        // both inserts; the second block commits and keeps its row.
        const auto transaction = helper.BeginTransaction();
        helper.Insert(Mail(1, "a"), true);
        helper.Insert(Mail(2, "b"), true);
    }
    EXPECT_TRUE(All("MailRecord").empty()) << "an uncommitted batch is rolled back";
    {
        const auto transaction = helper.BeginTransaction();
        helper.Insert(Mail(1, "a"), true);
        transaction->Commit();
    }
    EXPECT_EQ(All("MailRecord").size(), 1u);

    helper.CloseConnection();
    try {
        // The false flag softens a failing statement, not a missing connection: a closed helper
        // throws even so, and callers may depend on the exact message.
        helper.ExecuteSql("SELECT 1", false);
        FAIL() << "a closed helper ran a statement";
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Not Connect");
    }
    EXPECT_THROW(helper.BeginTransaction(), engine::InvalidOperationError);
}

// Sets up its own engine in place of the fixture. The environment variable has to be in place
// before the first call to Helper, which opens the database.
TEST(SqliteHelperMgr, OneSharedHelperWhileItsSceneLasts) {
    testing_support::TempFolder data;
    testing_support::ScopedEnv env(engine::Paths::kDataDirVariable, data.Path().string());
    engine::ManualClock clock;
    engine::Engine engine(&clock);
    engine::SceneManager::Register("Empty", [](engine::Scene) {});
    const auto first = SqliteHelperMgr::Helper();
    EXPECT_EQ(SqliteHelperMgr::Helper(), first);
    EXPECT_TRUE(engine::GameObject::Find("Zarn.SqliteHelperMgr")) << "one manager, named after its type";

    engine::LogCapture log;
    // Loading another scene destroys the manager and closes its connection. The old helper can
    // still be held, but it reports that it is disconnected, so callers must ask the manager again
    // after a scene change.
    engine::SceneManager::LoadScene("Empty");
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Disconnect Sqlite"));
    EXPECT_FALSE(SqliteHelperMgr::Exist());
    EXPECT_THROW(first->CheckConnect(), engine::InvalidOperationError);

    const auto second = SqliteHelperMgr::Helper();
    EXPECT_NE(second, first);
    EXPECT_NO_THROW(second->CheckConnect());
    // The file appears in the temporary folder, so the manager follows the data directory variable
    // too.
    EXPECT_TRUE(std::filesystem::exists(data / "database.db"));
}

} // namespace
