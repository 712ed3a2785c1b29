#include "game/core/storage/sqlite_helper_mgr.h"

#include "engine/base/log.h"
#include "game/core/storage/sqlite_helper.h"

namespace Zarn {

std::shared_ptr<SqliteHelper>& SqliteHelperMgr::Shared() {
    static std::shared_ptr<SqliteHelper> helper;
    return helper;
}

std::shared_ptr<SqliteHelper> SqliteHelperMgr::Helper() {
    auto& helper = Shared();
    if (!helper)
        helper = std::make_shared<SqliteHelper>(kDatabaseName);
    return helper;
}

void SqliteHelperMgr::ShowLog() {
    Helper()->ShowSql = true;
}

void SqliteHelperMgr::Release() {
    auto& helper = Shared();
    if (!helper)
        return;
    helper->CloseConnection();
    helper.reset();
    engine::Log::Info("Disconnect Sqlite");
}

} // namespace Zarn
