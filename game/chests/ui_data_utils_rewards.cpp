/*
 * Maps a reward's kind (k1) and id (k2) to a sprite name or texture path through a chain of exact
 * kind tests, where an unknown kind gives an empty string. GetIAPResIcon also reports the scale
 * and rotation to draw with, while GetRewardIcon gives the name alone. The two use different names
 * for some of the same kinds, so a new kind may need a branch in both.
 */
#include "game/ui/lookups/ui_data_utils.h"

#include "engine/base/number_parse.h"
#include "game/chests/reward_content_item.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/equipment/equipment_record_index_detail.h"

#include <map>

// The pictures of rewards and of the store's weekly offers.
namespace Zarn {

namespace {

// Without the separator, find returns npos and substr keeps the whole text. The result is a view
// into the argument, which must outlive it.
std::string_view BeforeFirst(std::string_view text, char separator) {
    return text.substr(0, text.find(separator));
}

// Matching is case-sensitive: "c" gives None, for which GetRewardIcon returns an empty string.
PlaneCategory CategoryOfLetter(std::string_view letter) {
    if (letter == "C")
        return PlaneCategory::C;
    if (letter == "B")
        return PlaneCategory::B;
    if (letter == "A")
        return PlaneCategory::A;
    if (letter == "S")
        return PlaneCategory::S;
    if (letter == "X")
        return PlaneCategory::X;
    return PlaneCategory::None;
}

} // namespace

std::string UIDataUtils::GetIAPResIcon(const RewardContentItem* item, engine::Vector3& scale,
                                       engine::Vector3& eulerAngles) {
    // Both outputs are set before the first return, so callers get unit scale and no rotation even
    // when no icon is found.
    scale = {1.0f, 1.0f, 1.0f};
    eulerAngles = {0.0f, 0.0f, 0.0f};
    if (item == nullptr || item->k1.empty())
        return {};
    // Sets the caller's scale as a side effect while passing the sprite through, even when the
    // sprite is empty.
    const auto scaled = [&](std::string sprite, float factor) {
        scale = {factor, factor, factor};
        return sprite;
    };
    const std::string& kind = item->k1;
    const std::string& id = item->k2;
    if (kind == "LT")
        return scaled(GetFreeChestBlueprintIcon(std::string_view(id)), 0.9f);
    if (kind == "LJ") {
        const std::int32_t grade = engine::NumberParse::TryParseInt32(id).value_or(0);
        // Grade 3 gives "Parts_Random_03"; zero and text that is no integer give no icon.
        return grade != 0 ? "Parts_Random_0" + std::to_string(grade) : std::string();
    }
    if (kind == "DD" || kind == "JP") {
        eulerAngles = {0.0f, 0.0f, 45.0f};
        return scaled(GetWeaponSprite(id).value_or(""), 0.27f);
    }
    if (kind != "R")
        return {};
    static const std::map<std::string, std::pair<std::string, float>, std::less<>> kResources{
        {"diamond", {"Icon_Diamond", 0.88f}}, {"gold", {"Icon_Gold", 0.8f}},          {"CKey", {"Icon_Key", 1.2f}},
        {"T1", {"Icon_Chip", 0.9f}},          {"AX", {"Mysterious_Material", 0.85f}},
    };
    const auto found = kResources.find(id);
    return found != kResources.end() ? scaled(found->second.first, found->second.second) : std::string();
}

std::string UIDataUtils::GetRewardIcon(const RewardContentItem& item) {
    const std::string& kind = item.k1;
    const std::string& id = item.k2;
    // The flag decides what a malformed id means: chest 0's icon for "SMBX", no icon for "BX" and
    // "chest".
    const auto chestOf = [](std::string_view text, bool zeroWhenMalformed) -> std::string {
        const auto chestId = engine::NumberParse::TryParseInt32(text);
        if (!chestId && !zeroWhenMalformed)
            return {};
        return GetChestIcon(chestId.value_or(0));
    };
    // Only the part before '?' is the chest id, so "12?5" shows chest 12.
    if (kind == "SMBX")
        return chestOf(BeforeFirst(id, '?'), true);
    if (kind == "BX" || kind == "chest")
        return chestOf(id, false);
    if (kind == "AV")
        return RewardIconNamePrefix + GetAvatarSprite(BeforeFirst(id, '_'));
    if (kind == "DD" || kind == "JP") {
        return GetWeaponSprite(id).value_or("");
    }
    if (kind == "MK")
        return id.empty() ? "RW_PM_Random" : GetCostSprite(id, true);
    if (kind == "LJ")
        return id.size() == 1 ? "RW_Parts_Random_0" + id : GetCostSprite(id, true);
    if (kind == "LT" || kind == "BP") {
        // A single character stands for a category and gets a generic icon; other lengths, the
        // empty id included, are looked up as a particular blueprint.
        if (id.size() != 1)
            return GetBlueprintPlaneTexturePath(id);
        const PlaneCategory category = CategoryOfLetter(id);
        return category == PlaneCategory::None ? std::string()
                                               : RewardIconNamePrefix + GetFreeChestBlueprintIcon(category);
    }
    if (kind == "_R")
        return RewardIconNamePrefix + GetOAPremiumIcon(id);
    if (kind == "FJ")
        return GetPlaneTexturePath(id);
    if (kind == "E") {
        // The detail is used only if the id dissected properly; otherwise the icon is empty.
        const EquipmentRecordIndexDetail detail = EquipmentRecordIndexDetail::DissectToDetail(id);
        return detail.isValid ? GetEquipmentIcon(detail) : std::string();
    }
    if (kind == "R") {
        // Names from resourceIconDic get the prefix, whereas the fallback table's result is
        // returned as it stands.
        const auto found = resourceIconDic.find(id);
        return found != resourceIconDic.end() ? RewardIconNamePrefix + found->second
                                              : GetValueFromDic(id, rewardIconDic);
    }
    if (kind == "VIP")
        return "RW_Icon_VIP";
    // The length test comes first, so kind[3] is known to exist; "JB-1" to "JB-6" pass.
    if (kind.size() == 4 && kind.starts_with("JB-") && kind[3] >= '1' && kind[3] <= '6')
        return GetChampionsRewardIcon(kind, true);
    return {};
}

} // namespace Zarn
