#pragma once

#include "engine/base/delegate.h"
#include "game/store/cost_res_model.h"
#include "game/store/res_cost.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZarnGUI {

/// What the player lacks for a purchase, one row per resource. When the diamonds held cover the
/// shortfall the page offers to use them; otherwise (or when diamonds themselves are short) it says
/// so and points to the store. Every showing lists only its own shortfall: rows a longer earlier
/// list left behind are removed.
class PopPage_NeedMoreMoney : public AbstractPage {
public:
    using Action = engine::Delegate<void()>;

    PopPage_NeedMoreMoney();

    void OnTapOK();
    void OnTapUseDiamond();
    void OnTapShop();
    void OnTapClose() override;

    std::string Title() const { return _privateTitleProperty.Value; }
    bool UseDiamond() const { return _privateUseDiamondProperty.Value; }
    std::int32_t NeedDiamond() const { return _privateNeedDiamondProperty.Value; }
    engine::Color NeedDiamondColor() const { return _privateNeedDiamondColorProperty.Value; }
    std::string Warn() const { return _privateWarnProperty.Value; }
    std::string LeftBtnTxt() const { return _privateLeftBtnTxtProperty.Value; }
    std::string RightBtnTxt() const { return _privateRightBtnTxtProperty.Value; }
    bool CloseVisible() const { return _privateCloseVisibleProperty.Value; }
    Zarn::Collection<Zarn::CostResModel>& LackList() { return _privateLackList; }
    const std::vector<Zarn::ResCost>& MissingList() const { return missingList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnRefresh() override;
    void OnFinishDismiss(bool destroyed) override;

private:
    void Fill();
    /// The drawing scale of a resource's icon in a row: modules and chips have larger sprites.
    static float IconScale(const std::string& resId);

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateUseDiamondProperty;
    Zarn::IntProperty _privateNeedDiamondProperty;
    Zarn::ColorProperty _privateNeedDiamondColorProperty;
    Zarn::Property<std::string> _privateWarnProperty;
    Zarn::Property<std::string> _privateLeftBtnTxtProperty;
    Zarn::Property<std::string> _privateRightBtnTxtProperty;
    Zarn::BoolProperty _privateCloseVisibleProperty;
    Zarn::Collection<Zarn::CostResModel> _privateLackList;

    std::vector<Zarn::ResCost> missingList;
    Action callBack;
    Action onTapClose;
};

} // namespace ZarnGUI
