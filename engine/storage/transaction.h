#pragma once

namespace engine {

class Database;

/// An immediate transaction: the write lock is taken at once, so that a batch of inserts either
/// all land or none do. Rolled back when it goes without a commit.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    void Rollback();
    bool IsActive() const { return _active; }

private:
    Database* _database;
    bool _active = false;
};

} // namespace engine
