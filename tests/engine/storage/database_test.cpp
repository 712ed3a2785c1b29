/*
 * Checks the SQLite wrapper against real files in temporary folders. A statement comes from
 * Database::Prepare, takes its parameters through Bind, and is then run with Execute or read row
 * by row with Step; Reset readies it for another run. A Transaction undoes its writes at the end
 * of its scope unless Commit was called. SQLite's own failures arrive as DatabaseError with a
 * code, while a wrong column index or parameter name gives other error types.
 */
#include "engine/storage/database.h"
#include "engine/storage/database_error.h"
#include "engine/storage/transaction.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Database;
using engine::DatabaseError;
using engine::SqlValue;
using engine::Transaction;

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    // Must stay above db: members are built in order and destroyed in reverse, so the folder
    // exists when db opens its file and outlives the connection.
    testing_support::TempFolder folder;
    Database db{folder / "test.db"};

    void SetUp() override { db.ExecuteScript("CREATE TABLE mail (id INTEGER PRIMARY KEY, title TEXT, score REAL)"); }

    int64_t Count() {
        auto statement = db.Prepare("SELECT COUNT(*) FROM mail");
        // COUNT(*) gives one row even for an empty table, but it can be read only after Step has
        // moved onto it.
        EXPECT_TRUE(statement.Step());
        return statement.ColumnInt64(0);
    }
};

TEST_F(DatabaseTest, NamedParametersRoundTripEveryType) {
    auto insert = db.Prepare("INSERT INTO mail (id, title, score) VALUES (@id, @title, @score)");
    insert.Bind("@id", SqlValue(std::int64_t{7}));
    // Pasted into the SQL, the quote would end the literal early; as a bound value the text is
    // stored exactly as it stands.
    insert.Bind("@title", SqlValue(std::string("It's; DROP TABLE mail")));
    insert.Bind("@score", SqlValue(2.5));
    EXPECT_EQ(insert.Execute(), 1);
    insert.Reset();
    insert.Bind("@id", SqlValue(std::int64_t{8}));
    // An empty SqlValue is stored as NULL, which ColumnIsNull confirms for the second row below.
    insert.Bind("@title", SqlValue());
    EXPECT_EQ(insert.Execute(), 1);

    auto query = db.Prepare("SELECT id, title, score FROM mail WHERE id >= @from ORDER BY id");
    query.Bind("@from", SqlValue(std::int64_t{7}));
    ASSERT_TRUE(query.Step());
    EXPECT_EQ(query.ColumnCount(), 3);
    EXPECT_EQ(query.ColumnName(1), "title");
    EXPECT_EQ(query.ColumnValue(0), SqlValue(std::int64_t{7}));
    EXPECT_EQ(query.ColumnValue(1), SqlValue(std::string("It's; DROP TABLE mail")));
    EXPECT_EQ(query.ColumnValue(2), SqlValue(2.5));
    ASSERT_TRUE(query.Step());
    EXPECT_TRUE(query.ColumnIsNull(1));
    EXPECT_FALSE(query.Step());
    EXPECT_THROW(query.ColumnValue(3), engine::IndexError);
    EXPECT_THROW(insert.Bind("@missing", SqlValue()), engine::ArgumentError);
}

TEST_F(DatabaseTest, ConstraintFailureCarriesCode19AndLeavesStatementUsable) {
    auto insert = db.Prepare("INSERT INTO mail (id) VALUES (@id)");
    insert.Bind("@id", SqlValue(std::int64_t{1}));
    insert.Execute();
    // Reset keeps the bindings, so @id is still 1 and the next run repeats the key. Were it
    // cleared, SQLite would choose an id for the NULL and the insert would succeed.
    insert.Reset();
    try {
        insert.Execute();
        FAIL() << "a duplicate key was stored";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.Code(), DatabaseError::kConstraint);
    }
    // No Reset is needed after the failure. SQLite refuses to bind to a statement in mid-run, so
    // the wrapper must have reset it already.
    insert.Bind("@id", SqlValue(std::int64_t{2}));
    EXPECT_EQ(insert.Execute(), 1);
}

TEST_F(DatabaseTest, TransactionCommitsOrRollsBackAsAWhole) {
    {
        Transaction transaction(db);
        db.ExecuteScript("INSERT INTO mail (id) VALUES (1); INSERT INTO mail (id) VALUES (2)");
    }
    EXPECT_EQ(Count(), 0);
    {
        Transaction transaction(db);
        db.ExecuteScript("INSERT INTO mail (id) VALUES (1)");
        transaction.Commit();
        // A second Commit is refused, and the destructor that follows must not undo the first: one
        // row remains.
        EXPECT_THROW(transaction.Commit(), engine::InvalidOperationError);
    }
    EXPECT_EQ(Count(), 1);
}

TEST_F(DatabaseTest, ImmediateTransactionMakesASecondWriterBusy) {
    // A second connection to the same file. The write lock is taken when a Transaction is
    // constructed, so the conflict shows there and not at the first write.
    Database other(folder / "test.db");
    Transaction transaction(db);
    try {
        Transaction second(other);
        FAIL() << "two writers at once";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.Code(), DatabaseError::kBusy);
    }
}

TEST_F(DatabaseTest, AStatementPreparedAgainStartsAfreshAndTwoOfOneTextRunTogether) {
    const char* insert = "INSERT INTO mail (id, title) VALUES (?1, ?2)";
    for (std::int64_t id = 1; id <= 3; ++id) {
        auto statement = db.Prepare(insert);
        // Parameters given by number count from 1, as in SQLite, while columns count from 0.
        statement.Bind(1, SqlValue(id));
        if (id != 2) // the second row's title is never bound: it must not keep the first one's
            statement.Bind(2, SqlValue(std::string("title ") + std::to_string(id)));
        EXPECT_EQ(statement.Execute(), 1);
    }
    const char* select = "SELECT id, title FROM mail ORDER BY id";
    {
        auto left = db.Prepare(select);
        ASSERT_TRUE(left.Step()); // half read when it goes: the next one of its text starts over
    }
    auto outer = db.Prepare(select);
    // Both statements are alive with the same text, so each needs a cursor of its own. With a
    // shared one, every Step of inner would take a row away from outer.
    auto inner = db.Prepare(select);
    std::vector<std::string> seen;
    while (outer.Step()) {
        ASSERT_TRUE(inner.Step());
        EXPECT_EQ(inner.ColumnInt64(0), outer.ColumnInt64(0));
        seen.push_back(outer.ColumnIsNull(1) ? "null" : outer.ColumnText(1));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"title 1", "null", "title 3"}));
    // A statement still out when the connection closes goes harmlessly afterwards.
    auto late = db.Prepare(select);
    db.Close();
    EXPECT_THROW(db.Prepare(select), std::exception);
}

TEST(Database, OpenErrors) {
    testing_support::TempFolder folder;
    try {
        // ReadWrite needs an existing file; the default mode, used by the fixture, creates one.
        Database missing(folder / "none.db", Database::OpenMode::ReadWrite);
        FAIL() << "opened a missing file without creating it";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.Code(), DatabaseError::kCantOpen);
    }
    testing_support::WriteAll(folder.Path() / "junk.db", std::string(4096, 'x'));
    // Opening succeeds, and so stands outside the try: SQLite does not read the file's header
    // until it is first needed, which here is in Prepare.
    Database junk(folder / "junk.db");
    try {
        junk.Prepare("SELECT 1 FROM sqlite_master");
        FAIL() << "read a file that is no database";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.Code(), DatabaseError::kNotADatabase);
    }
}

} // namespace
