#pragma once

#include "engine/base/delegate.h"
#include "game/store/cost_item.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <memory>
#include <string>

namespace ZarnGUI {

class PageParam;

/// What the gold purchase page shows: the package's name, pile and gold, and its diamond price,
/// red while the player lacks the diamonds.
class PopPage_BuyGoldPageModel : public AbstractModel {
public:
    explicit PopPage_BuyGoldPageModel(AbstractPage* page);

    /// Runs the purchase once and closes the page, so a second quick tap buys nothing more.
    void OnTapCenterBtn();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::int32_t Amount() const { return _privateAmountProperty.Value; }
    Zarn::CostItem& Price() { return *_price; }

    engine::Delegate<void()> CenterBottonAction;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::IntProperty _privateAmountProperty;

private:
    std::shared_ptr<Zarn::CostItem> _price = std::make_shared<Zarn::CostItem>();
};

/// A gold package shown big before it is bought with diamonds.
class PopPage_BuyGoldPage : public AbstractPageOf<PopPage_BuyGoldPageModel> {
public:
    /// The page's one parameter set, filled for this showing.
    static std::shared_ptr<PageParam> HashParam(const std::string& title, const std::string& icon, std::int32_t amount,
                                                const Zarn::ResCost& price, engine::Delegate<void()> action);

protected:
    void OnCreate() override {}
    void OnBringIn() override;
};

} // namespace ZarnGUI
