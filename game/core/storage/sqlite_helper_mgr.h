#pragma once

#include "game/core/base/component_singleton.h"

#include <memory>

namespace Zarn {

class SqliteHelper;

/// Holds the one shared connection to "database.db" through which the messages, mail, team logs,
/// war log and battle reports are stored. The connection opens on first use and lives as long as
/// the manager's scene object: a manager made at run time goes with the current scene, closing the
/// connection, and the next access opens a new one.
class SqliteHelperMgr : public ComponentSingleton<SqliteHelperMgr> {
public:
    static constexpr const char* kDatabaseName = "database.db";

    /// The shared helper; finds or makes the manager, and opens the connection, on first access.
    static std::shared_ptr<SqliteHelper> Helper();
    /// Logs every later statement of the shared helper.
    static void ShowLog();

protected:
    void Construct() override;
    /// Closes the shared connection and forgets it.
    void Release() override;

private:
    static inline std::shared_ptr<SqliteHelper> _helper;
};

} // namespace Zarn
