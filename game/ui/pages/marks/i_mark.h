#pragma once

#include "game/ui/pages/marks/const_mark.h"

#include <string>
#include <variant>

namespace Zarn {

/// What the mark manager sees of a mark widget: its id and keys, and the dot to show or hide.
class IMark {
public:
    /// A count (a number on the dot, hidden below 1) or a flag (a plain dot when true).
    using Value = std::variant<std::int32_t, bool>;

    virtual ~IMark() = default;

    virtual ConstMark Id() const = 0;
    /// The record key of a single-use mark.
    virtual std::string MainKey() const = 0;
    virtual std::string SubKey() const = 0;
    virtual void ActiveTip(Value value, MarkStatus status) = 0;
    virtual void DeActiveTip() = 0;
    virtual bool IsActive() const = 0;
};

} // namespace Zarn
