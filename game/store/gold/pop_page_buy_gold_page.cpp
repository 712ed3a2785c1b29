/*
 * Passes a gold package and its purchase action to the purchase page through a shared parameter
 * set, then fills the page's model from it. The button takes the action out of the model, closes
 * the page and runs the action.
 */
#include "game/store/gold/pop_page_buy_gold_page.h"

#include "engine/reflect/convert.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

PopPage_BuyGoldPageModel::PopPage_BuyGoldPageModel(AbstractPage* page) : AbstractModel(page) {}

void PopPage_BuyGoldPageModel::OnTapCenterBtn() {
    // The action is taken out and the member emptied before anything else runs, so a second tap
    // finds nothing to run. The local copy also lets the action run after the page has been
    // closed.
    const auto action = std::move(CenterBottonAction);
    CenterBottonAction = {};
    OnTapClose();
    if (action)
        action();
}

std::shared_ptr<PageParam> PopPage_BuyGoldPage::HashParam(const std::string& title, const std::string& icon,
                                                          std::int32_t amount, const Zarn::ResCost& price,
                                                          engine::Delegate<void()> action) {
    // Made once and reused: each call overwrites all five keys, so nothing remains from the last
    // showing, but an earlier caller's pointer sees the new values too.
    static const auto shared = std::make_shared<PageParam>();
    shared->Set("Title", engine::Value(title));
    shared->Set("Icon", engine::Value(icon));
    shared->Set("Amount", engine::Value(amount));
    // The price travels as text and OnBringIn parses it back, so ToString and FromString must stay
    // a matching pair.
    shared->Set("Price", engine::Value(price.ToString()));
    shared->Set("CBtnAction", engine::ToValue(action));
    return shared;
}

void PopPage_BuyGoldPage::OnBringIn() {
    PopPage_BuyGoldPageModel* model = StandardModel.get();
    if (model == nullptr)
        return;
    engine::Value value;
    if (Param.TryGetValue("Title", value))
        model->_privateTitleProperty.SetValue(value.ToString());
    if (Param.TryGetValue("Icon", value))
        model->_privateIconProperty.SetValue(value.ToString());
    if (Param.TryGetValue("Amount", value))
        model->_privateAmountProperty.SetValue(value.ToInt32());
    if (Param.TryGetValue("Price", value))
        model->Price().Refresh(Zarn::ResCost::FromString(value.ToString()));
    if (Param.TryGetValue("CBtnAction", value))
        model->CenterBottonAction = engine::FromValue<engine::Delegate<void()>>(value);
}

} // namespace ZarnGUI
