/*
 * Turns game values such as levels, places, states and mode names into sprite names, and wraps
 * texts in rich-text colour tags. Nearly all of it is stateless lookup: the caller passes a number
 * or an id and gets a string back, with an empty string, a default picture or the plain text for
 * values outside the known ones. The two region palettes share one bounds-checked helper. `Hash`
 * stands apart: it builds a table from a flat list of alternating keys and values, and reports bad
 * input by a log line or an exception.
 */
#include "game/ui/lookups/ui_data_utils.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "game/net/server_state.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace Zarn {

namespace {

// Must equal the length of both region palettes below, since `Colored` relies on it alone to stay
// inside the array it is given.
constexpr std::int32_t kRegionLevels = 5;

// Levels count from 1 and the array from 0, so level 3 uses `formats[2]`. A level outside 1 to 5
// is no error: the text comes back without a colour tag.
std::string Colored(const std::string* formats, std::int32_t regionLevel, std::string_view text) {
    if (regionLevel < 1 || regionLevel > kRegionLevels)
        return std::string(text);
    return engine::Format(formats[regionLevel - 1], std::string(text));
}

} // namespace

// Ordered by region level, level 1 first. Every entry needs its `{0}`, the place where the text
// goes in.
const std::string UIDataUtils::RegionLightClr[5] = {
    "<color=#38624a>{0}</color>", "<color=#3271af>{0}</color>", "<color=#6c4483>{0}</color>",
    "<color=#956916>{0}</color>", "<color=#832b2b>{0}</color>",
};
const std::string UIDataUtils::RegionDeepClr[5] = {
    "<color=#c3e5b5>{0}</color>", "<color=#87c8ff>{0}</color>", "<color=#e2b0fe>{0}</color>",
    "<color=#f4d854>{0}</color>", "<color=#ffb6b4>{0}</color>",
};

// Places after the third, and zero or negative ones, have no icon and give an empty string.
std::string UIDataUtils::GetRankIcon(std::int32_t place) {
    switch (place) {
    case 1:
        return NO_1;
    case 2:
        return NO_2;
    case 3:
        return NO_3;
    default:
        return {};
    }
}

std::string UIDataUtils::GetRankSprite(std::int32_t rankLevel) {
    return "League_" + std::to_string(rankLevel);
}

// The player's own row wins over the striping. Otherwise index 0 takes the Odd background, index 1
// the Even one, and so on in turn.
std::string UIDataUtils::GetRankItemBKGIcon(std::int32_t rowIndex, bool ownRow) {
    if (ownRow)
        return Item_BKG_My;
    return rowIndex % 2 != 0 ? Item_BKG_Even : Item_BKG_Odd;
}

// `countingDown` matters in state 2 alone, where it decides between the unlocked and the locked
// picture. States -1 and 0 both show the vacancy, and an unknown state gives an empty string.
std::string UIDataUtils::GetBattleChestBgIcon(std::int32_t slotState, bool countingDown) {
    switch (slotState) {
    case -1:
    case 0:
        return "Chest_Vacancy";
    case 1:
        return "Bottom_Chest_Locked";
    case 2:
        return countingDown ? "Bottom_Chest_Unlocked" : "Bottom_Chest_Locked";
    case 3:
        return BTN_Orange_S;
    default:
        return {};
    }
}

// Passes the enum's number on, so the values of `ServerState` must stay in step with cases 0 and 1
// of the overload below.
std::string UIDataUtils::GetFluencyIcon(ServerState state) {
    return GetFluencyIcon(static_cast<std::int32_t>(state));
}

std::string UIDataUtils::GetFluencyIcon(std::int32_t fluency) {
    switch (fluency) {
    case 0:
        return "Signin_icon_Fluent";
    case 1:
        return "Signin_icon_Maintain";
    default:
        return {};
    }
}

// The table is built once, on the first call, and kept for later ones. A missing mode name skips
// the lookup and gives an empty string.
std::string UIDataUtils::GetMapActTopIconByGameMode(std::optional<std::string_view> modeName) {
    static const TextDic kTopIcons{
        {"CLG_BB", "Top_Bar_Balloonbomb"},
        {"CLG_SC", "Top_Bar_Integral"},
        {"CLG_SDW", "Top_Bar_ShootDown_Wingman"},
        {"ColSato", "Top_Bar_Satow"},
        {"LtGenVictor", "Top_Bar_Victor"},
        {"DrGhost", "Top_Bar_Doctor"},
        {"S_2v2", "Top_Bar_S"},
        {"A_2v2", "Top_Bar_A"},
        {"B_2v2", "Top_Bar_B"},
        {"C_2v2", "Top_Bar_C"},
    };
    return modeName ? GetValueFromDic(*modeName, kTopIcons) : std::string();
}

// An empty optional equals none of the ids, so a missing position falls through to the gold
// picture just as an unknown one does.
std::string UIDataUtils::GetResourceBaseBuildingIcon(std::optional<std::string_view> positionId) {
    // The Epic picture is "bx2" and the Rare one "bx3", the other way round from the boss figures.
    if (positionId == "bx1")
        return "Build_Common_Parts";
    if (positionId == "bx2")
        return "Build_Epic_Parts";
    if (positionId == "bx3")
        return "Build_Rare_Parts";
    return "Build_Gold";
}

std::string UIDataUtils::GetResourceBaseBuildingIcon_Big(std::optional<std::string_view> positionId) {
    return GetResourceBaseBuildingIcon(positionId);
}

// 1 is the declaration and 2 the giving up; any other type, zero and negatives included, shows the
// attack icon.
std::string UIDataUtils::GetWarTypIcon(std::int32_t warLogType) {
    if (warLogType == 1)
        return "BigMap_Icon_Declare";
    return warLogType == 2 ? "BigMap_Icon_Giveup" : "BigMap_Icon_Attack";
}

// The zero is fixed text and not padding: level 3 gives "List_City_03".
std::string UIDataUtils::GetCityIcon(std::int32_t cityLevel) {
    return "List_City_0" + std::to_string(cityLevel);
}

std::string UIDataUtils::GetCityHouseIcon(std::int32_t cityLevel) {
    return "BigMap_City_" + std::to_string(cityLevel);
}

std::string UIDataUtils::GetCityHouseIconWithShade(std::int32_t cityLevel) {
    return "CityIcon_" + std::to_string(cityLevel);
}

std::string UIDataUtils::FormatRegionLightClr(std::int32_t regionLevel, std::string_view text) {
    return Colored(RegionLightClr, regionLevel, text);
}

std::string UIDataUtils::FormatRegionDeepClr(std::int32_t regionLevel, std::string_view text) {
    return Colored(RegionDeepClr, regionLevel, text);
}

std::string UIDataUtils::FormatNameColor(std::string_view text) {
    return engine::Format("<color=#3CC8FFFF>{0}</color>", std::string(text));
}

std::string UIDataUtils::GetPlaneDetailRichText(std::string_view label, std::string_view value) {
    // The palette's dim text for the name and its light text for the value, on the panel's dark
    // plate. The colon is the language's own ("Agilité : 50", "敏捷：50"), dimmed with the name.
    std::string colon = LanguageManager::GetLanguageColon();
    // Trailing blanks are cut because the language's space is added after the closing tag; left
    // in, the gap would be doubled. A blank before the colon stays, so " : " becomes " :".
    while (!colon.empty() && colon.back() == ' ')
        colon.pop_back();
    if (colon.empty())
        colon = ":";
    return "<color=#93A7C7>" + std::string(label) + colon + "</color>" + LanguageManager::GetLanguageSpace() +
           "<color=#EEF4FF>" + std::string(value) + "</color>";
}

// Shows at most one decimal and drops it when it is zero: 2.5 stays "2.5" and 3 gives "3".
std::string UIDataUtils::FormatFloat(float value) {
    return engine::Format("{0:0.#}", value);
}

std::string UIDataUtils::FormatFloat2(float value) {
    return engine::Format("{0:0.##}", value);
}

// Keys stand at even positions and values right after them, so {"x", 1, "y", 2} gives two entries.
// An odd count is logged and answered with `nullopt`, while an empty list is valid and gives an
// empty table.
std::optional<engine::ValueDict> UIDataUtils::Hash(std::span<const engine::Value> args) {
    if (args.size() % 2 != 0) {
        engine::Log::Error("Tween Error: Hash requires an even number of arguments!");
        return std::nullopt;
    }
    engine::ValueDict table;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string key = args[i].ToString();
        const engine::Value& value = args[i + 1];
        // Int32 and double values are stored as single floats, so a reader of the table must ask
        // for a float. Integers beyond 16777216 may lose their last digits on the way. Other types
        // go in unchanged.
        const bool widen = value.Is<std::int32_t>() || value.Is<double>();
        // Tested before the value is stored, so a repeated key ends the call with an exception and
        // no half-filled table reaches the caller.
        if (table.Contains(key))
            throw engine::ArgumentError("Hash: the key \"" + key + "\" is given twice");
        table.Set(key, widen ? engine::Value(value.ToSingle()) : value);
    }
    return table;
}

} // namespace Zarn
