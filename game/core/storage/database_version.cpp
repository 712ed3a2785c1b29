#include "game/core/storage/database_version.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/storage/database.h"
#include "engine/storage/database_error.h"
#include "game/core/storage/db_model.h"

namespace Zarn {

namespace {

/// Failures that say what the file is (no version, not a database, damaged), as against ones
/// that only say it could not be read just now.
bool SaysFileHasNoVersion(int code) {
    using engine::DatabaseError;
    return code == DatabaseError::kError || code == DatabaseError::kCorrupt || code == DatabaseError::kNotADatabase;
}

} // namespace

DatabaseVersion DatabaseVersion::Read(const std::string& path) {
    constexpr const char* kVersionSql = "SELECT versioncode FROM version where id = 1";
    try {
        engine::Database database(path, engine::Database::OpenMode::ReadWrite);
        engine::Statement query = database.Prepare(kVersionSql);
        if (!query.Step())
            return {State::Unversioned, 0};
        const auto code = DBModelBase::ConvertToBaseType(query.ColumnValue(0), FieldType::Int32, "int");
        return {State::Read, static_cast<std::int32_t>(std::get<std::int64_t>(code))};
    } catch (const engine::DatabaseError& error) {
        engine::Log::Exception(error, "version of " + path);
        return {SaysFileHasNoVersion(error.Code()) ? State::Unversioned : State::Unreadable, 0};
    } catch (const engine::InvalidCastError& error) {
        engine::Log::Exception(error, "version of " + path);
        return {State::Unversioned, 0};
    }
}

} // namespace Zarn
