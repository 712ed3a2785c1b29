#pragma once

#include "game/planes/catalogue/plane_etc_info.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <string>

namespace ZarnGUI {

/// Asks the player to confirm the sale of an owned plane for its price in gold, sends the sale,
/// says how it went, and then puts another plane wherever the sold one was chosen for a mode.
class PopPage_PlaneSell : public AbstractPage {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Content() const { return _privateContentProperty.Value; }

    void OnTapSell();
    void OnTapClose() override;
    /// Replaces the sold plane in the player's stored choices of the activity modes.
    static void DealUsing(const Zarn::PlaneEtcInfo& sold);

protected:
    void OnCreate() override;
    void OnBringIn() override;
    bool StillValid() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateContentProperty;
    std::shared_ptr<Zarn::PlaneEtcInfo> _info;
    std::string _planeName;
    std::int32_t _price = 0;
};

} // namespace ZarnGUI
