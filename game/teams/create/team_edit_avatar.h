#pragma once

#include "engine/base/value_list.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The team avatar editor: one of nine flags and one of nine badges, each stepped through with
/// wrapping arrows; confirming takes the pair back to the creation page.
class Team_EditAvatar : public AbstractPage {
public:
    static constexpr std::int32_t Limit = 9;

    void Refresh();
    void OnTapBack(engine::ValueList param);
    void OnTapFore(engine::ValueList param);
    void OnTapConfirm();

    /// An index moved by a step, wrapping past 1 and 9.
    static std::int32_t Stepped(std::int32_t index, std::int32_t step);
    /// An avatar part read as an index; a text that is no number gives 1.
    static std::int32_t IndexOf(const std::string& digits);

    std::int32_t FlagIndex() const { return _flagIndex; }
    std::int32_t BadgeIndex() const { return _badgeIndex; }
    std::string BackIcon() const { return _privateBackIconProperty.Value; }
    std::string ForeIcon() const { return _privateForeIconProperty.Value; }
    std::string BackLabel() const { return _privateBackLabelProperty.Value; }
    std::string ForeLabel() const { return _privateForeLabelProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    std::int32_t _flagIndex = 1;
    std::int32_t _badgeIndex = 1;
    Zarn::Property<std::string> _privateBackIconProperty;
    Zarn::Property<std::string> _privateForeIconProperty;
    Zarn::Property<std::string> _privateBackLabelProperty;
    Zarn::Property<std::string> _privateForeLabelProperty;
};

} // namespace ZarnGUI
