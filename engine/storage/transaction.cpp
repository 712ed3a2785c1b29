/*
 * Wraps BEGIN IMMEDIATE, COMMIT and ROLLBACK in an object whose _active flag decides whether the
 * destructor still has to roll back.
 */
#include "engine/storage/transaction.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/storage/database.h"

namespace engine {

Transaction::Transaction(Database& database) : _database(&database) {
    _database->ExecuteScript("BEGIN IMMEDIATE");
    _active = true;
}

Transaction::~Transaction() {
    if (!_active)
        return;
    try {
        Rollback();
    } catch (...) {
        Log::CurrentException("Transaction rollback");
    }
}

void Transaction::Commit() {
    if (!_active)
        throw InvalidOperationError("The transaction has already ended.");
    _database->ExecuteScript("COMMIT");
    // Cleared only once COMMIT has succeeded, so the destructor still tries to roll back after a
    // failed one.
    _active = false;
}

void Transaction::Rollback() {
    if (!_active)
        throw InvalidOperationError("The transaction has already ended.");
    // Cleared first, so the destructor does not repeat a ROLLBACK that failed.
    _active = false;
    if (_database->IsOpen())
        _database->ExecuteScript("ROLLBACK");
}

} // namespace engine
