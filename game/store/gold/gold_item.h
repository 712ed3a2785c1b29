#pragma once

#include "game/store/gold/gold_exchange_cfg_data.h"
#include "game/store/items/base_store_item.h"

#include <string>

namespace Zarn {

/// One gold package of the store: its gold pile, the gold it gives and its diamond price. A tap
/// shows it big on the purchase page.
class GoldItem : public BaseStoreItem {
public:
    std::string id;

    void SetUp(const std::string& packageId, const GoldExchange& row);
    void Click() override;
    /// Pays the price through the spending flow and asks the server for the gold.
    static void Purchase(const std::string& packageId, const ResCost& price, std::int32_t gold);
};

} // namespace Zarn
