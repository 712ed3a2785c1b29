#pragma once

#include <memory>

namespace Zarn {

class SqliteHelper;

/// Holds the one shared connection to "database.db" through which the messages, mail, team logs,
/// war log and battle reports are stored. The connection opens on first use and closes on Release.
// PENDING(scene): make this a ComponentSingleton found or created through InstAC, whose scene object is named
// "Zarn.SqliteHelperMgr" in Construct and whose Release closes the helper with its scene.
class SqliteHelperMgr {
public:
    static constexpr const char* kDatabaseName = "database.db";

    /// The shared helper; opened on first access.
    static std::shared_ptr<SqliteHelper> Helper();
    /// Logs every later statement of the shared helper.
    static void ShowLog();
    /// Closes the shared connection and forgets it; the next access opens a new one.
    static void Release();

private:
    static std::shared_ptr<SqliteHelper>& Shared();
};

} // namespace Zarn
