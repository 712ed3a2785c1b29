#pragma once

#include "game/core/storage/db_model.h"

#include <cstdint>
#include <string>

namespace Zarn::test {

enum class MailKind : std::int32_t { System = 1, Team = 2 };

/// A record shaped like the stored mail: texts, integers, a real and kinds the table cannot hold.
/// It declares nothing but its fields; the reflection tables give the store its columns.
struct MailRecord : DBModel<MailRecord> {
    using DBModel::DBModel;
    std::string Title;
    std::int32_t CreateAt = 0;
    double Score = 0;
    bool Starred = false;
    MailKind Kind = MailKind::System;

private:
    std::string _draft; // not a column: only public fields are stored
};

} // namespace Zarn::test
