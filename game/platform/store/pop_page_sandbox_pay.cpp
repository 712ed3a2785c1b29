/*
 * Fills the payment page from its PrimaryKey parameter and starts the payment when the player taps
 * Pay.
 */
#include "game/platform/store/pop_page_sandbox_pay.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/platform/store/platform_store.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace ZarnGUI {

using namespace Zarn;

PopPage_SandboxPayModel::PopPage_SandboxPayModel(AbstractPage* page) : AbstractModel(page) {}

void PopPage_SandboxPayModel::SetUp(std::int32_t primaryKey) {
    _primaryKey = primaryKey;
    const auto package = CfgDataCollection::GetTextCfg<IAPProductCfgData>()->GetProductByPrimaryKey(primaryKey);
    _privatePackageProperty.SetValue(LocalizeUtils::GetIAPName(primaryKey));
    _privatePriceProperty.SetValue(package != nullptr ? PlatformStore::PriceText(*package) : std::string());
}

void PopPage_SandboxPayModel::OnTapPay() {
    const std::int32_t primaryKey = _primaryKey;
    // Zeroing the key before closing makes the payment happen once: with key 7 the first tap pays
    // for 7, and a second tap finds 0 and only closes.
    _primaryKey = 0;
    OnTapClose();
    if (primaryKey != 0)
        PlatformStore::Pay(primaryKey);
}

void PopPage_SandboxPay::OnBringIn() {
    engine::Value value;
    // Without the parameter SetUp is skipped, and a fresh model keeps key 0, which pays for
    // nothing.
    if (StandardModel && Param.TryGetValue("PrimaryKey", value))
        StandardModel->SetUp(value.ToInt32());
}

} // namespace ZarnGUI
