/*
 * Links blueprint cards and scrolls to plane classes through one table, read in both directions,
 * and recognises blueprint props by prefix.
 */
#include "game/planes/catalogue/res_id.h"

namespace Zarn {

namespace {

struct ClassProp {
    std::string_view id;
    PlaneCategory category;
};

// The four cards must stay first: GetBlueprintCardId searches just indexes 0 to 3, and a scroll
// moved there would be returned as a card.
constexpr ClassProp kClassProps[] = {
    {ResId::RES_LTZHK_C, PlaneCategory::C}, {ResId::RES_LTZHK_B, PlaneCategory::B},
    {ResId::RES_LTZHK_A, PlaneCategory::A}, {ResId::RES_LTZHK_S, PlaneCategory::S},
    {ResId::RES_LTJZ_C, PlaneCategory::C},  {ResId::RES_LTJZ_B, PlaneCategory::B},
    {ResId::RES_LTJZ_A, PlaneCategory::A},  {ResId::RES_LTJZ_S, PlaneCategory::S},
};
constexpr std::string_view kCardPrefix = "LTZHK_";
constexpr std::string_view kScrollPrefix = "LTJZ_";

} // namespace

std::string ResId::GetBlueprintCardId(PlaneCategory category) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (kClassProps[i].category == category)
            return std::string(kClassProps[i].id);
    }
    return {};
}

PlaneCategory ResId::GetRelatedPlaneCategory(std::string_view resId) {
    for (const ClassProp& prop : kClassProps) {
        if (prop.id == resId)
            return prop.category;
    }
    return PlaneCategory::None;
}

bool ResId::IsBlueprintProp(std::string_view resId) {
    if (resId.empty())
        return false;
    // The prefix test also accepts "LTJZ_RY", for which GetRelatedPlaneCategory answers None.
    return resId.starts_with(kCardPrefix) || resId.starts_with(kScrollPrefix) || resId == RES_CJJB;
}

} // namespace Zarn
