#include "game/core/storage/sqlite_helper_mgr.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "game/core/base/singleton_support.h"
#include "game/core/storage/sqlite_helper.h"

namespace Zarn {

std::shared_ptr<SqliteHelper> SqliteHelperMgr::Helper() {
    // Tools that run without a frame loop use the connection without a manager, as a quitting
    // game does once its managers are gone.
    if (!Exist() && engine::Engine::Current() != nullptr)
        InstAC();
    if (!_helper)
        _helper = std::make_shared<SqliteHelper>(kDatabaseName);
    return _helper;
}

void SqliteHelperMgr::ShowLog() {
    Helper()->ShowSql = true;
}

void SqliteHelperMgr::Construct() {
    GetGameObject().SetName(SingletonSupport::FullTypeName(typeid(SqliteHelperMgr)));
}

void SqliteHelperMgr::Release() {
    if (!_helper)
        return;
    _helper->CloseConnection();
    _helper.reset();
    engine::Log::Info("Disconnect Sqlite");
}

} // namespace Zarn
