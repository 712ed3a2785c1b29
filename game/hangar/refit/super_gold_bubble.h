#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The super gold stock beside the level-up page's super gold button: held against the holding
/// limit, and whether one can pay this plane's level-up now (the blueprints must be held too).
class SuperGoldBubble : public AbstractBubble {
public:
    void OnTapUse();
    /// The arrow and body stay where the template puts them.
    void PlaceArrowAndBody() override {}

    bool CanUse() const { return _privateCanUseProperty.Value; }
    std::string AmtStr() const { return _privateAmtStrProperty.Value; }

protected:
    void OnBringIn() override;

private:
    std::string planeCode;
    std::int32_t sGoldAmt = 0;
    Zarn::BoolProperty _privateCanUseProperty;
    Zarn::Property<std::string> _privateAmtStrProperty;
};

} // namespace ZarnGUI
