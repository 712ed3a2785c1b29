#pragma once

#include "game/planes/catalogue/plane_category.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One blueprint prop close up: what it is, its class, the stock against the limit. Confirming
/// with one in stock starts the blueprint tab's exchange mode for it; without, a tip says so.
class PopPage_UseBpProp : public AbstractPage {
public:
    std::string resId;
    Zarn::PlaneCategory curCategory = Zarn::PlaneCategory::None;

    void OnTapConfirm();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string CatName() const { return _privateCatNameProperty.Value; }
    engine::Color CatColor() const { return _privateCatColorProperty.Value; }
    std::int32_t OwnAmt() const { return _privateOwnAmtProperty.Value; }
    std::int32_t LimitAmt() const { return _privateLimitAmtProperty.Value; }
    /// The stock has reached the limit: more of the prop turns into gold.
    bool StockFull() const { return _privateStockFullProperty.Value; }
    std::string ParticleName() const { return _privateParticleNameProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateCatNameProperty;
    Zarn::ColorProperty _privateCatColorProperty;
    Zarn::IntProperty _privateOwnAmtProperty;
    Zarn::IntProperty _privateLimitAmtProperty;
    Zarn::BoolProperty _privateStockFullProperty;
    Zarn::Property<std::string> _privateParticleNameProperty;
};

} // namespace ZarnGUI
