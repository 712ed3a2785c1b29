/*
 * Turns the plane enumerations into their table texts and back. Each enumeration has one name
 * table, which its Name and Parse functions share, so both directions stay in step as long as the
 * table follows the numbering of the enumeration.
 */
#include "game/planes/catalogue/enum_names.h"
#include "game/planes/catalogue/plane_availability.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_nature.h"

namespace Zarn {

namespace {

// A name sits at its value minus kFirstCategory: Air is 9, and 9 - (-1) = 10 is the index of
// "Air". A new member needs its name at the matching place, or every later name shifts.
constexpr std::string_view kCategoryNames[] = {"None", "C",  "B",  "A",   "S",    "S2",   "X",
                                               "X2",   "X3", "X4", "Air", "Army", "Navy", "End"};
constexpr std::int32_t kFirstCategory = -1;
// "Blance" is spelled like the enumeration member; changing it here alone would change which text
// the "nat" column accepts.
constexpr std::string_view kNatureNames[] = {"Agility", "Attack", "Defense", "Blance"};
// Here the values start at 0, so the index is the value itself: medalS is 7 and stands at index 7.
constexpr std::string_view kUnlockTypeNames[] = {"level",  "achi",   "boss",   "medal", "medalC",
                                                 "medalB", "medalA", "medalS", "date"};
constexpr std::string_view kAvailableLimitNames[] = {"unlock", "push", "gift", "time"};

} // namespace

std::string_view PlaneCategoryName(PlaneCategory category) {
    return EnumNames::NameOf(kCategoryNames, static_cast<std::int32_t>(category), kFirstCategory);
}
std::optional<PlaneCategory> ParsePlaneCategory(std::string_view text) {
    return EnumNames::Parse<PlaneCategory>(kCategoryNames, text, kFirstCategory);
}

std::string_view PlaneNatureName(PlaneNature nature) {
    return EnumNames::NameOf(kNatureNames, static_cast<std::int32_t>(nature), 0);
}
std::optional<PlaneNature> ParsePlaneNature(std::string_view text) {
    return EnumNames::Parse<PlaneNature>(kNatureNames, text, 0);
}

std::string_view PlaneUnlockTypeName(PlaneUnlockType type) {
    return EnumNames::NameOf(kUnlockTypeNames, static_cast<std::int32_t>(type), 0);
}
std::optional<PlaneUnlockType> ParsePlaneUnlockType(std::string_view text) {
    return EnumNames::Parse<PlaneUnlockType>(kUnlockTypeNames, text, 0);
}

std::string_view PlaneAvailableLimitName(PlaneAvailableLimit limit) {
    return EnumNames::NameOf(kAvailableLimitNames, static_cast<std::int32_t>(limit), 0);
}
std::optional<PlaneAvailableLimit> ParsePlaneAvailableLimit(std::string_view text) {
    return EnumNames::Parse<PlaneAvailableLimit>(kAvailableLimitNames, text, 0);
}

} // namespace Zarn
