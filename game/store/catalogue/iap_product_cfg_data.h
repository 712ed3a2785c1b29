#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/store/catalogue/iap_product.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Zarn {

/// The offer catalogue ("iapData"): every package the store and the offer pages present, by kind
/// and in file order within a kind. The file is one JSON object whose "primaryKey" member is the
/// header row and whose other members are rows, keyed by the package's primary key; header and
/// rows are fields joined by '/', found by column name. A row that cannot be read is logged with
/// the file and its key, and skipped.
class IAPProductCfgData : public TextCfgData {
public:
    using ProductList = std::vector<std::shared_ptr<const IAPProduct>>;

    std::string ConfigFileName() const override { return "iapData"; }

    /// The kind's packages in file order; none (logged) for a kind without packages.
    const ProductList* GetIAPProductList(IAPType kind) const;
    std::int32_t Count(IAPType kind) const;
    /// The package at that place of its kind. A place outside the list is logged and throws.
    std::shared_ptr<const IAPProduct> GetIAPProduct(IAPType kind, std::int32_t position) const;
    /// None when no package has the key.
    std::shared_ptr<const IAPProduct> GetProductByPrimaryKey(std::int32_t primaryKey) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    /// Kinds in the order the file first names them.
    std::vector<std::pair<IAPType, ProductList>> m_DictByIapType;
    std::string headStr = "primaryKey";
};

} // namespace Zarn
