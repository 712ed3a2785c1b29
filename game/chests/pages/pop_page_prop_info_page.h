#pragma once

#include "game/chests/pages/prop_info_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ZarnGUI {

/// The chances of what a chest holds: each plane class's blueprints, less the share that comes
/// as a blueprint card of the class, and those cards. Rows are reused between chests; those a
/// chest does not fill are hidden.
class PopPage_PropInfoPage : public AbstractPage {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    Zarn::Collection<PropInfoItem>& PropInfoList() { return _privatePropInfoList; }

    void ShowChest(std::int32_t chestId);
    /// A probability as the page writes it: three decimals and a percent sign.
    static std::string FormatProbability(double probability);

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    static constexpr std::array<const char*, 4> cats = {"C", "B", "A", "S"};

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<PropInfoItem> _privatePropInfoList;
    std::int32_t cheatId = 11;
    std::vector<std::pair<std::string, double>> _props;
};

} // namespace ZarnGUI
