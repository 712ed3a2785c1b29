#pragma once

#include "game/planes/catalogue/plane_category.h"

#include <string>
#include <string_view>

namespace Zarn {

/// The resource ids that the game's code names, and what the blueprint props are: a category's
/// conversion card ("LTZHK_" and the class letter), its scrolls ("LTJZ_" and the letter, or the
/// random "LTJZ_RY"), and super gold.
class ResId {
public:
    static constexpr const char* RES_Gold = "gold";
    static constexpr const char* RES_Diamond = "diamond";
    static constexpr const char* RES_A1 = "A1";
    static constexpr const char* RES_A2 = "A2";
    static constexpr const char* RES_A3 = "A3";
    static constexpr const char* RES_B1 = "B1";
    static constexpr const char* RES_B2 = "B2";
    static constexpr const char* RES_B3 = "B3";
    static constexpr const char* RES_C1 = "C1";
    static constexpr const char* RES_C2 = "C2";
    static constexpr const char* RES_C3 = "C3";
    static constexpr const char* RES_D1 = "D1";
    static constexpr const char* RES_D2 = "D2";
    static constexpr const char* RES_D3 = "D3";
    static constexpr const char* RES_AX = "AX";
    static constexpr const char* RES_T1 = "T1";
    static constexpr const char* RES_P1 = "P1";
    static constexpr const char* RES_P2 = "P2";
    static constexpr const char* RES_P3 = "P3";
    static constexpr const char* RES_P4 = "P4";
    static constexpr const char* RES_P5 = "P5";
    static constexpr const char* RES_P6 = "P6";
    static constexpr const char* RES_MoneyT = "moneyT";
    static constexpr const char* RES_CJJB = "CJJB";
    static constexpr const char* RES_LTZHK_C = "LTZHK_C";
    static constexpr const char* RES_LTZHK_B = "LTZHK_B";
    static constexpr const char* RES_LTZHK_A = "LTZHK_A";
    static constexpr const char* RES_LTZHK_S = "LTZHK_S";
    static constexpr const char* RES_LTJZ_C = "LTJZ_C";
    static constexpr const char* RES_LTJZ_B = "LTJZ_B";
    static constexpr const char* RES_LTJZ_A = "LTJZ_A";
    static constexpr const char* RES_LTJZ_S = "LTJZ_S";
    static constexpr const char* RES_LTJZ_RY = "LTJZ_RY";
    static constexpr const char* RES_CML_R1AVATAR = "AV-202";
    static constexpr const char* RES_CML_R2AVATAR = "AV-203";
    static constexpr const char* RES_CML_R3AVATAR = "AV-204";
    static constexpr const char* RES_CML_R1JB = "JB-1";
    static constexpr const char* RES_CML_R2JB = "JB-2";
    static constexpr const char* RES_CML_R3JB = "JB-3";
    static constexpr const char* RES_CML_R4JB = "JB-4";
    static constexpr const char* RES_CML_R5JB = "JB-5";
    static constexpr const char* RES_CML_R6JB = "JB-6";

    /// The conversion card of C, B, A or S; empty for any other class.
    static std::string GetBlueprintCardId(PlaneCategory category);
    /// The class of a class's card or scroll (exact case); `None` otherwise.
    static PlaneCategory GetRelatedPlaneCategory(std::string_view resId);
    static bool IsBlueprintProp(std::string_view resId);
};

} // namespace Zarn
