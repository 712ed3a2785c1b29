#pragma once

#include "game/core/storage/db_model.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// One entry of the team's log as the server keeps it. Its fields are the columns of the team's
/// log table and the keys of an entry in a reply; `id` is the server's entry id.
struct TeamLog : DBModel<TeamLog> {
    using DBModel::DBModel;

    /// The event: a JSON object with one key, the event key (such as "KICK"), whose value lists
    /// the event's arguments.
    std::string Content;
    std::int32_t CreateAt = 0;

    /// For logs.
    std::string ToString() const;
};

} // namespace Zarn
