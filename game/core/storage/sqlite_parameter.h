#pragma once

#include "engine/storage/sql_value.h"

#include <string>

namespace Zarn {

/// A named statement parameter; the name carries its "@" prefix.
struct SqliteParameter {
    std::string name;
    engine::SqlValue value;
};

} // namespace Zarn
