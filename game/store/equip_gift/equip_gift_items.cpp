/*
 * Fills the store's equipment gifts and answers taps on them and on the rewards of the offer page.
 * SetUp takes a catalogue key, passes the package to the base item and adds the caption, purchase
 * state and nature. The nature stays in cat, so later taps can name it again. A nature of 0 ends
 * the common SetUp early, and the newbie gift uses that to list all its rewards itself. Taps work
 * from the values left by the last SetUp.
 */
#include "game/store/equip_gift/equip_gift_items.h"

#include "engine/base/formatter.h"
#include "engine/base/number_format.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/equipment/equipment_attr_cfg_data.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/store/catalogue/iap_product.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/gift_info/pop_page_store_gift_info.h"
#include "game/store/items/item_at.h"
#include "game/store/records/iap_record_profile.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

std::string IAPScaleCaption(const IAPProduct& package) {
    // One string serves as lookup key and as fallback argument: for a factor of 2.5 the key "2.5"
    // is tried first. The language's keys must therefore be spelled as RoundTrip writes the
    // number.
    const std::string factor = engine::NumberFormat::RoundTrip(package.Scale);
    return LanguageManager::ContainsKey(factor) ? LanguageManager::GetValue(factor)
                                                : LanguageManager::GetValue("IAPScaleCaption", factor);
}

void PopEquipGiftItem::Click() {
    // The newbie offer holds diamonds and gold beside its equipment: their bubble names the
    // resource and how much of it the pilot holds.
    if (rwd.k1 != "E") {
        const std::string name = LocalizeUtils::GetRewardResName(rwd);
        const std::string msg = LanguageManager::GetValue("YourGear", name) + LanguageManager::GetLanguageSpace() +
                                NumberText::Amount(ResHelper::GetResAmount(rwd.k2));
        BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Auto,
                                    PageParam::Hash("title", name, "msg", msg).get());
        return;
    }
    // For equipment, k2 holds a packed record index; its parts drive both the name and the effect
    // lookup below.
    const auto detail = EquipmentRecordIndexDetail::DissectToDetail(rwd.k2);
    std::string name = LocalizeUtils::GetEquipmentName(detail.equipType, detail.level);
    if (cat >= 1)
        name =
            LanguageManager::WithBracketed(name, LocalizeUtils::GetEquipmentNature(static_cast<EquipmentNature>(cat)));
    // The value of the lowest effect level, whatever level the reward names.
    const auto attrs = CfgDataCollection::GetTextCfg<EquipmentAttrCfgData>();
    const float value = attrs->GetEquipmentAttrValue(detail.code, detail.level, 1, detail.effectIdx);
    const EquipmentEffect effect = attrs->GetEquipmentEffect(detail.equipType, detail.effectIdx);
    // The value is a fraction and is shown as a percentage: 0.05 goes to Percent as 5.
    const std::string msg = LocalizeUtils::GetEquipmentEffect(effect) + LanguageManager::GetLanguageSpace() + "+" +
                            NumberText::Percent(value * 100.0f, 1);
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Auto,
                                PageParam::Hash("title", name, "msg", msg).get());
}

void EquipGiftItem::SetUp(std::int32_t primaryKey, std::int32_t nature) {
    cat = nature;
    const auto package = CfgDataCollection::GetTextCfg<IAPProductCfgData>()->GetProductByPrimaryKey(primaryKey);
    // Throwing here lets the rest of this method and NewbieEquipGiftItem::SetUp use the package
    // without a null test.
    if (package == nullptr)
        throw std::runtime_error("no package " + std::to_string(primaryKey) + " in the catalogue");
    _privateScaleProperty.SetValue(IAPScaleCaption(*package));
    BaseIAPItem::SetUp(package);
    _privateSubNameProperty.SetValue(LanguageManager::GetValue("IAPAttr_" + std::to_string(primaryKey)));
    // Purchased means no purchase is left: with a limit of 1, no purchase gives 1 and the gift is
    // open, one purchase gives 0 and it is sold out.
    _privatePurchasedProperty.SetValue(
        package->LimitCnt - ProfileMgr::Get<IAPRecordProfile>()->GetBuyCount(primaryKey) < 1);
    if (cat == 0)
        return;
    // The bracketed name is built from the current Name(), so it has to follow the base SetUp.
    _privateNameProperty.SetValue(
        LanguageManager::WithBracketed(Name(), LocalizeUtils::GetEquipmentNature(static_cast<EquipmentNature>(cat))));
    // A package without rewards leaves the icon and number as they were; front() on an empty list
    // would be undefined.
    if (!package->Res.empty()) {
        _privateEquipIconProperty.SetValue(UIDataUtils::GetRewardIcon(package->Res.front()));
        _privateNumProperty.SetValue(package->Res.front().amount);
    }
}

void EquipGiftItem::Click() {
    // This reads the state stored by SetUp and not the purchase record, so the item needs another
    // SetUp to notice a purchase.
    if (Purchased())
        TipsMgr::Inst()->Create("SoldOut", engine::Color::Clear());
    else
        Buy();
}

void EquipGiftItem::OnTapInfo() {
    // Name() already carries the nature in brackets here; cat goes along separately.
    if (_iapProduct)
        PopPage_StoreGiftInfo::Show(_iapProduct->GetIAPResAsList(), Name(), std::nullopt, cat);
}

void NewbieEquipGiftItem::SetUp(std::int32_t primaryKey) {
    // Nature 0 stops the common SetUp before it brackets the name or picks a single reward.
    EquipGiftItem::SetUp(primaryKey, 0);
    const auto& rewards = _iapProduct->GetIAPResAsList();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto item = ItemAt(ResList(), static_cast<int>(i));
        item->_privateEquipIconProperty.SetValue(UIDataUtils::GetRewardIcon(rewards[i]));
        item->_privateNumProperty.SetValue(rewards[i].amount);
        // The index is the reward's place in the package, starting at 0.
        item->_privateIndexProperty.SetValue(static_cast<std::int32_t>(i));
        item->_privateNameProperty.SetValue(LocalizeUtils::GetRewardResName(rewards[i]));
    }
}

} // namespace ZarnGUI
