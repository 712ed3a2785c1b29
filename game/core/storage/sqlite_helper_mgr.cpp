#include "game/core/storage/sqlite_helper_mgr.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "game/core/base/singleton_support.h"
#include "game/core/storage/sqlite_helper.h"

namespace Zarn {

std::shared_ptr<SqliteHelper>& SqliteHelperMgr::Shared() {
    static std::shared_ptr<SqliteHelper> helper;
    return helper;
}

std::shared_ptr<SqliteHelper> SqliteHelperMgr::Helper() {
    // Tools that run without a frame loop use the connection without a manager, as a quitting
    // game does once its managers are gone.
    if (!Exist() && engine::Engine::Current() != nullptr)
        InstAC();
    auto& helper = Shared();
    if (!helper)
        helper = std::make_shared<SqliteHelper>(kDatabaseName);
    return helper;
}

void SqliteHelperMgr::ShowLog() {
    Helper()->ShowSql = true;
}

void SqliteHelperMgr::Construct() {
    GetGameObject().SetName(SingletonSupport::FullTypeName(typeid(SqliteHelperMgr)));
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
