/*
 * Picks the icon of a filter button from its character family and its selected state, and keeps
 * that icon in step with the active flag.
 */
#include "game/planes/characters/pages/plane_char_preview_items.h"

#include <array>
#include <utility>

namespace ZarnGUI {

std::string PlaneCharPreviewBtnItem::getPlaneCharTypeIcon(Zarn::PlaneCharType type, bool selected) {
    static constexpr std::array<std::pair<Zarn::PlaneCharType, const char*>, 5> kIcons{{
        {Zarn::PlaneCharType::Maneuver, "Sp_Icon_Dynamic"},
        {Zarn::PlaneCharType::Existence, "Sp_Icon_Suevival"},
        {Zarn::PlaneCharType::Attack, "Sp_Icon_Attack"},
        {Zarn::PlaneCharType::ToGround, "Sp_Icon_ToGroind"},
        {Zarn::PlaneCharType::Command, "Sp_Icon_Command"},
    }};
    // Stays in place for a type absent from the table, such as None, which the "all" filter uses.
    std::string name = "Sp_Icon_All";
    for (const auto& [family, icon] : kIcons) {
        if (family == type)
            name = icon;
    }
    // The suffix picks the variant: Attack gives "Sp_Icon_Attack_1" when selected and
    // "Sp_Icon_Attack_2" otherwise.
    return name + (selected ? "_1" : "_2");
}

// Updates flag and icon together so they cannot disagree. PlaneCharType must be set beforehand,
// since the icon is derived from it.
void PlaneCharPreviewBtnItem::SetSelected(bool selected) {
    _privateActivedProperty.SetValue(selected);
    SetType(getPlaneCharTypeIcon(PlaneCharType, selected));
}

} // namespace ZarnGUI
