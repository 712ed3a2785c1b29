#pragma once

#include "engine/base/value.h"
#include "game/core/base/component_singleton.h"
#include "game/core/storage/sqlite_parameter.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Zarn {

/// The owner of the player's mail boxes in "database.db", on the hangar scene's object
/// "MailHandler" beside the boxes it holds. It gives every box the server's host value (each box
/// names its table by the player and that value, so every account and server has boxes of its
/// own), keeps the boxes that the server feeds in step with one combined synchronisation, and
/// offers the row operations that every mail table shares.
///
/// Each table's id is the server's mail id, declared AUTOINCREMENT, so the table's entry in
/// "sqlite_sequence" keeps the highest id ever stored, also after deletions: the point from which
/// the server sends newer mail. Table names hold the server's host value, which comes from a
/// reply, so they only ever enter a statement as quoted identifiers.
class MailHandler : public ComponentSingleton<MailHandler> {
public:
    static constexpr const char* kObjectName = "MailHandler";
    static constexpr float LocalSyncInterval = 300.0f;

    static inline const SqliteParameter ReceiveParameter{"@ReceiveStatus", engine::SqlValue(std::int64_t{2})};
    static inline const SqliteParameter UnReceiveParameter{"@ReceiveStatus", engine::SqlValue(std::int64_t{1})};
    static inline const SqliteParameter NoneReceiveParameter{"@ReceiveStatus", engine::SqlValue(std::int64_t{0})};
    static inline const SqliteParameter ReadParameter{"@ReadStatus", engine::SqlValue(std::int64_t{1})};
    static inline const SqliteParameter UnReadParameter{"@ReadStatus", engine::SqlValue(std::int64_t{0})};

    /// The host value every box puts into its table name; shared by all instances.
    static inline std::string HostNameMd5;

    /// Makes the hangar's mail handler with its boxes, unless one exists.
    static void Create();

    void UpdateHostNameMd5(const std::string& hostNameMd5);
    /// The combined synchronisation "MailLogic:SyncMail"; restarts the polling wait.
    void SyncMail();

    static int SetRead(const std::string& tableName, std::int64_t id);
    static int SetReceive(const std::string& tableName, std::int64_t id);
    static int Delete(const std::string& tableName, std::int64_t id);
    static std::vector<std::int64_t> GetAllUnReadIds(const std::string& tableName);
    static std::vector<std::int64_t> GetAllReadIds(const std::string& tableName);
    /// The highest id ever stored in the table; 0 when the table does not exist.
    static std::int64_t GetLocalMaxMailId(const std::string& tableName);
    /// The ids a query's first column gives, in its order.
    static std::vector<std::int64_t> SelectIds(const std::string& sql, const std::vector<SqliteParameter>& parameters);
    /// The table's name as it goes into a statement.
    static std::string Quoted(const std::string& tableName);

    /// Drops from `ids` every id that the JSON list `failedIds` names; a missing list drops none.
    static void ProcessFaildIds(std::vector<std::int64_t>& ids, const engine::Value* failedIds);
    static std::string JoinList(const std::vector<std::int64_t>& list, const std::string& separator);

    double LastSyncTime() const { return _lastSyncTime; }

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override;

private:
    double _lastSyncTime = std::numeric_limits<float>::lowest();
};

} // namespace Zarn
