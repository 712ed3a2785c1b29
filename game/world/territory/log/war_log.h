#pragma once

#include "game/core/storage/db_model.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// One entry of the territory war log as the server made it: its fields are the columns of the
/// log's table and the keys of an entry in the sync reply; `id` is the server's entry id.
struct WarLog : DBModel<WarLog> {
    using DBModel::DBModel;

    /// What happened: a JSON object with one key, the kind of entry (such as "FST_DEC"), whose
    /// value lists its arguments.
    std::string Content;
    std::int32_t CreateAt = 0;

    /// For logs.
    std::string ToString() const;
};

} // namespace Zarn
