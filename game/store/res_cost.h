#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zarn {

/// A cost of one resource: its id and an amount, written "JB:500" in the tables.
struct ResCost {
    std::string CostType;
    std::int32_t CostValue = 0;

    ResCost() = default;
    ResCost(std::string type, std::int32_t value) : CostType(std::move(type)), CostValue(value) {}

    /// Split at the first ':'; an amount that is not an integer reads as 0, and a text without
    /// ':' is logged and gives "none" with 0. The id is kept as written.
    static ResCost FromString(std::string_view text);
    void SetValue(std::string type, std::int32_t value);
    std::string ToString() const;

    friend bool operator==(const ResCost&, const ResCost&) = default;
};

} // namespace Zarn
