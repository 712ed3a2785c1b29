/*
 * Turns one reward of a package into a list entry. SetUp branches on the reward's kind, k1, while
 * k2 names the particular thing, and writes the flags, picture, name and colour; equipment goes on
 * to SetUpEquipment, which adds the effect and its strength. SetUp also stores PlaneCode or
 * ChestId for the taps, and Click and OnTapInfo check the kind flags before using them, since an
 * id from an earlier reward may still be there.
 */
#include "game/store/gift_info/goods_item.h"

#include "engine/base/formatter.h"
#include "engine/base/number_parse.h"
#include "game/chests/chest_workflows.h"
#include "game/core/text/number_text.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/equipment/equipment_attr_cfg_data.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/equipment/equipment_type.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;
using Zarn::LocalizeUtils;

// Channels are fractions of 255, so 237 becomes about 0.93.
constexpr engine::Color kDiamondName{237 / 255.0f, 147 / 255.0f, 224 / 255.0f, 1.0f};
constexpr engine::Color kGoldName{243 / 255.0f, 209 / 255.0f, 64 / 255.0f, 1.0f};
// The player's own league, for a chest's contents.
constexpr std::int32_t kOwnLeague = -1;

// Attribute values are fractions: 0.125 is handed on as 12.5.
std::string Percent(float value) {
    return Zarn::NumberText::Percent(value * 100.0f, 1);
}

} // namespace

void GoodsItem::SetUp(const Zarn::RewardContentItem& reward, std::int32_t equipNature) {
    const std::string& kind = reward.k1;
    _privateIsPlaneProperty.SetValue(kind == "FJ");
    _privateIsBoxProperty.SetValue(kind == "chest");
    _privateIsBpProperty.SetValue(kind == "LT");
    _privateAmountProperty.SetValue(reward.amount);
    // Both picture properties are written in either case, one of them blank, so an entry that is
    // set up again does not show its former picture beside the new one.
    if (kind == "FJ") {
        _privateFJIconProperty.SetValue(Zarn::UIDataUtils::GetPlaneTexturePath(reward.k2));
        _privateIconProperty.SetValue("");
    } else {
        _privateFJIconProperty.SetValue("");
        _privateIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(reward));
    }
    const engine::Color white = engine::Color::White();
    if (kind == "DD" || kind == "JP") {
        _privateNameProperty.SetValue(LocalizeUtils::GetWeaponName(reward.k2));
        _privateNameColorProperty.SetValue(white);
    } else if (kind == "LJ") {
        _privateNameProperty.SetValue(LocalizeUtils::GetCostTypeName(reward.k2));
        _privateNameColorProperty.SetValue(white);
    } else if (kind == "LT" || kind == "FJ") {
        PlaneCode = reward.k2;
        // A pack may hold a plane and its blueprints side by side: the blueprints say what they are.
        _privateNameProperty.SetValue(
            kind == "LT" ? LanguageManager::GetValue("PlaneBlueprint", LocalizeUtils::GetPlaneName(reward.k2))
                         : LocalizeUtils::GetPlaneName(reward.k2));
        _privateNameColorProperty.SetValue(white);
        const auto row = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(reward.k2);
        // The lookup may find no row for the plane, and then the category is left as it was.
        if (kind == "LT" && row)
            _privateCategoryProperty.SetValue(Zarn::UIDataUtils::GetBlueprintCategoryIcon(row->Category));
    } else if (kind == "chest") {
        // An id that is not an integer becomes 0. The field keeps the id as the reward gives it,
        // which is what Click passes on; only the name goes through GetRealChestId.
        ChestId = engine::NumberParse::TryParseInt32(reward.k2).value_or(0);
        _privateNameProperty.SetValue(LocalizeUtils::GetChestName(LocalizeUtils::GetRealChestId(ChestId)));
        _privateNameColorProperty.SetValue(white);
    } else if (kind == "E") {
        SetUpEquipment(reward.k2, equipNature);
        // Leaving here matters: the last line of this method clears the equipment flag that
        // SetUpEquipment has just set.
        return;
    } else if (kind == "R") {
        if (reward.k2 == "diamond" || reward.k2 == "gold" || reward.k2 == "T1") {
            _privateNameProperty.SetValue(LocalizeUtils::GetCostTypeName(reward.k2));
            _privateNameColorProperty.SetValue(reward.k2 == "diamond" ? kDiamondName
                                               : reward.k2 == "gold"  ? kGoldName
                                                                      : white);
        }
    }
    _privateIsEquipmentProperty.SetValue(false);
}

// The id text is split into type, level, code and effect index, and each later lookup is built
// from those parts. A nature of 1 or more is added to the name in brackets; 0 or below leaves the
// plain name.
void GoodsItem::SetUpEquipment(const std::string& equipmentId, std::int32_t nature) {
    const auto detail = Zarn::EquipmentRecordIndexDetail::DissectToDetail(equipmentId);
    std::string name = LanguageManager::GetValue(std::string(Zarn::EquipmentTypeName(detail.equipType)) + "_" +
                                                 std::to_string(detail.level));
    if (nature >= 1)
        name = LanguageManager::WithBracketed(
            name, LocalizeUtils::GetEquipmentNature(static_cast<Zarn::EquipmentNature>(nature)));
    _privateNameProperty.SetValue(name);
    _privateNameColorProperty.SetValue(engine::Color::White());
    _privateIsEquipmentProperty.SetValue(true);
    const auto attrs = Zarn::CfgDataCollection::GetTextCfg<Zarn::EquipmentAttrCfgData>();
    const auto effect = attrs->GetEquipmentEffect(detail.equipType, detail.effectIdx);
    const std::int32_t top = attrs->GetEquipmentMaxEffectLevel(detail.code, detail.level, detail.effectIdx);
    // The range runs from effect level 1 to the highest level that this code, equipment level and
    // effect allow.
    const float low = attrs->GetEquipmentAttrValue(detail.code, detail.level, 1, detail.effectIdx);
    const float high = attrs->GetEquipmentAttrValue(detail.code, detail.level, top, detail.effectIdx);
    std::string text = "+" + Percent(low);
    // With a low of 0.05 and a high of 0.12, a nature of -1 shows the text for 5, a tilde and the
    // text for 12. From 0 upwards only the low value is shown.
    if (nature < 0)
        text += "~" + Percent(high);
    _privateEquipAttrProperty.SetValue(text);
    _privateEquipAttrNameProperty.SetValue(
        LanguageManager::GetValue("EquipEff_" + std::string(Zarn::EquipmentEffectName(effect))));
}

void GoodsItem::Click() {
    // Only chests react to this tap; other kinds ignore it.
    if (IsBox())
        Zarn::ChestWorkflows::CallChestBubble(ChestId, kOwnLeague, BubbleDirection::Top);
}

void GoodsItem::OnTapInfo() {
    // Blueprints store a PlaneCode too, but the plane flag is set for planes alone, so a blueprint
    // entry opens no page.
    if (IsPlane() && !PlaneCode.empty())
        PageMgr::ShowPopPage("PopPage_PlaneInfo", PageParam::Hash("planeCode", PlaneCode, "IsViewMode", true).get());
}

} // namespace ZarnGUI
