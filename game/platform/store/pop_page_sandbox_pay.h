#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The sandbox store's payment: the package and its price, the plain word that no money is
/// taken, Pay and Cancel.
class PopPage_SandboxPayModel : public AbstractModel {
public:
    explicit PopPage_SandboxPayModel(AbstractPage* page);

    /// Pays once: the page closes at the first tap, and the grant follows.
    void OnTapPay();
    void OnTapCancel() { OnTapClose(); }

    std::string Package() const { return _privatePackageProperty.Value; }
    std::string Price() const { return _privatePriceProperty.Value; }
    std::int32_t PrimaryKey() const { return _primaryKey; }

    void SetUp(std::int32_t primaryKey);

private:
    Zarn::Property<std::string> _privatePackageProperty;
    Zarn::Property<std::string> _privatePriceProperty;
    std::int32_t _primaryKey = 0;
};

class PopPage_SandboxPay : public AbstractPageOf<PopPage_SandboxPayModel> {
protected:
    void OnCreate() override {}
    void OnBringIn() override;
};

} // namespace ZarnGUI
