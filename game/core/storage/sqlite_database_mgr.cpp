#include "game/core/storage/sqlite_database_mgr.h"

#include "engine/base/log.h"
#include "engine/device/package_file.h"
#include "engine/device/paths.h"
#include "game/core/io/path_utils.h"
#include "game/core/storage/database_version.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace Zarn {

namespace fs = std::filesystem;

SqliteDatabaseMgr::UpdateHandler SqliteDatabaseMgr::UpdateDatabaseHandler;

namespace {

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return static_cast<bool>(file);
}

} // namespace

void SqliteDatabaseMgr::OnObjectCreated() {
    StartRoutine(CheckDatabase());
}

engine::Routine SqliteDatabaseMgr::CheckDatabase() {
    Check();
    co_return;
}

void SqliteDatabaseMgr::Check() {
    _completed = false;
    const std::string dataFolder = engine::Paths::PersistentDataFolder();
    const std::string destPath = PathUtils::PathCombine(dataFolder, kDatabaseName);
    const std::string tempPath = PathUtils::PathCombine(dataFolder, kTempName);
    std::error_code error;

    std::int32_t existVersionCode = 0;
    if (fs::exists(destPath, error)) {
        const DatabaseVersion exist = DatabaseVersion::Read(destPath);
        if (exist.state == DatabaseVersion::State::Unreadable) {
            // It may well hold the player's records; a later launch can look again.
            engine::Log::Error("数据库文件无法读取, 保留设备上的数据库: " + destPath);
            _completed = true;
            return;
        }
        existVersionCode = exist.code;
        engine::Log::Info("数据库文件已存在,检查版本信息... VersionCode: " + std::to_string(existVersionCode));
    }

    const std::string source = PathUtils::PathCombine(engine::Paths::StreamingAssetsFolder(), kDatabaseName);
    const auto shipped = engine::PackageFile::Read(source);
    if (!shipped || !WriteFile(tempPath, *shipped)) {
        engine::Log::Error("The shipped database could not be copied from " + source);
        fs::remove(tempPath, error);
        _completed = true;
        return;
    }
    const std::int32_t currentVersionCode = DatabaseVersion::Read(tempPath).code;
    engine::Log::Info("currentVersionCode: " + std::to_string(currentVersionCode));

    if (existVersionCode == 0) {
        Install(tempPath, destPath);
    } else if (existVersionCode < currentVersionCode) {
        engine::Log::Info("版本信息不一致,升级数据库");
        UpdateDatabase(tempPath, destPath, currentVersionCode, existVersionCode);
    }
    fs::remove(tempPath, error);
    _completed = true;
}

void SqliteDatabaseMgr::Install(const std::string& tempPath, const std::string& destPath) {
    // A rename swaps the whole file at once: a crash leaves the old file or the new one.
    std::error_code error;
    fs::rename(tempPath, destPath, error);
    if (error)
        engine::Log::Error("The shipped database could not be installed at " + destPath + ": " + error.message());
}

std::int32_t SqliteDatabaseMgr::GetDatabaseVersionCode(const std::string& dbName) {
    return DatabaseVersion::Read(PathUtils::PathCombine(engine::Paths::PersistentDataFolder(), dbName)).code;
}

void SqliteDatabaseMgr::UpdateDatabase(const std::string& tempPath, const std::string& destPath,
                                       std::int32_t currentVersionCode, std::int32_t oldVersionCode) {
    if (UpdateDatabaseHandler)
        UpdateDatabaseHandler(tempPath, destPath, currentVersionCode, oldVersionCode);
}

} // namespace Zarn
