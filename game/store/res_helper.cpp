#include "game/store/res_helper.h"

#include <array>
#include <utility>

namespace Zarn {

namespace {
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kAliases{{
    {"ZS", "diamond"},
    {"d", "diamond"},
    {"R-ZS", "diamond"},
    {"Diamond", "diamond"},
    {"JB", "gold"},
    {"g", "gold"},
    {"Gold", "gold"},
    {"R-JB", "gold"},
    {"XP", "T1"},
    {"R-XP", "T1"},
    {"TX-201", "AV-202"},
    {"TX-202", "AV-203"},
    {"TX-203", "AV-204"},
}};
} // namespace

std::string ResHelper::UnifyResId(std::string_view resId) {
    for (const auto& [alias, canonical] : kAliases)
        if (alias == resId)
            return std::string(canonical);
    return std::string(resId);
}

} // namespace Zarn
