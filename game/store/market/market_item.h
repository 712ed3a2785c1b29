#pragma once

#include "game/store/items/base_store_item.h"
#include "game/store/market/market_rec_item.h"
#include "game/ui/binding/typed_properties.h"

#include <memory>
#include <string>

namespace ZarnGUI {

/// One entry of the daily market in the store's discount tab: the goods with their frame, name
/// and amount, the price (or "Free"), the stock left, and over a finished or blocked entry the
/// reason. A tap checks what the client can check itself and opens the entry's confirm page.
class MarketItem : public Zarn::BaseStoreItem {
public:
    void SetUp(std::shared_ptr<const Zarn::MarketRecItem> record);
    void DeActive() { _privateActiveProperty.SetValue(false); }
    void Click() override;

    bool Active() const { return _privateActiveProperty.Value; }
    std::int32_t Stock() const { return _privateStockProperty.Value; }
    bool IsSoldOut() const { return _privateIsSoldOutProperty.Value; }
    bool CanReceiveFree() const { return _privateCanReceiveFreeProperty.Value; }
    bool IsReceived() const { return _privateIsReceivedProperty.Value; }
    std::string SoldStr() const { return _privateSoldStrProperty.Value; }
    bool HasSoldStr() const { return _privateHasSoldStrProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    bool IsPlane() const { return _privateIsPlaneProperty.Value; }
    bool HasGlow() const { return _privateHasGlowProperty.Value; }
    std::string Gradelcon() const { return _privateGradelconProperty.Value; }
    bool NatureIconActive() const { return _privateNatureIconActiveProperty.Value; }
    std::string NatureIcon() const { return _privateNatureIconProperty.Value; }
    const std::shared_ptr<const Zarn::MarketRecItem>& marketRecItem() const { return _record; }

    /// The confirm page that buys a record of the kind.
    static std::string ConfirmPageOf(const std::string& k1);

private:
    void SetUpGoods(const Zarn::MarketRecItem& record);
    void Block(const std::string& key);

    std::shared_ptr<const Zarn::MarketRecItem> _record;
    Zarn::BoolProperty _privateActiveProperty;
    Zarn::IntProperty _privateStockProperty;
    Zarn::BoolProperty _privateIsSoldOutProperty;
    Zarn::BoolProperty _privateCanReceiveFreeProperty;
    Zarn::BoolProperty _privateIsReceivedProperty;
    Zarn::Property<std::string> _privateSoldStrProperty;
    Zarn::BoolProperty _privateHasSoldStrProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::BoolProperty _privateIsPlaneProperty;
    Zarn::BoolProperty _privateHasGlowProperty;
    Zarn::Property<std::string> _privateGradelconProperty;
    Zarn::BoolProperty _privateNatureIconActiveProperty;
    Zarn::Property<std::string> _privateNatureIconProperty;
};

} // namespace ZarnGUI
