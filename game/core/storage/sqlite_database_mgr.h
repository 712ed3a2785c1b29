#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Zarn {

/// Installs the shipped "database.db" on the device at launch. The device's copy holds the
/// player's messages, mail and reports, so it is replaced only when it is missing, damaged or
/// carries no version; a newer shipped version goes to the upgrade hook instead, and a file that
/// cannot be read just now (busy, locked, failing) is left alone. The launch adds it to its own
/// scene object, which starts the check as a routine, and waits for Completed.
class SqliteDatabaseMgr : public engine::Component {
public:
    static constexpr const char* kDatabaseName = "database.db";
    static constexpr const char* kTempName = "database.db.temp";

    /// Takes the temp path, the destination path, the shipped code and the device's code.
    using UpdateHandler = std::function<void(const std::string& tempPath, const std::string& destPath,
                                             std::int32_t currentVersionCode, std::int32_t oldVersionCode)>;
    /// The upgrade hook; empty unless some code installs one.
    static UpdateHandler UpdateDatabaseHandler;

    bool Completed() const { return _completed; }
    /// The check. The shipped copy is read from the package in one go on the desktop, so the
    /// routine ends within its first step.
    engine::Routine CheckDatabase();
    /// The version code of the named file in the persistent data folder; 0 when it has none or
    /// cannot be read.
    static std::int32_t GetDatabaseVersionCode(const std::string& dbName);
    virtual void UpdateDatabase(const std::string& tempPath, const std::string& destPath,
                                std::int32_t currentVersionCode, std::int32_t oldVersionCode);

protected:
    void OnObjectCreated() override;

private:
    void Check();
    void Install(const std::string& tempPath, const std::string& destPath);

    bool _completed = false;
};

} // namespace Zarn
