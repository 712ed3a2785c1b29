#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>
#include <utility>

namespace ZarnGUI {

/// One reward on a result page: its icon, its amount and the text above it, and what it stands
/// for ("gold", "exp", "chest_301" ...).
class BoundItem : public Zarn::ItemContext {
public:
    BoundItem();

    std::string IconName() const { return _privateIconNameProperty.Value; }
    void SetIconName(const std::string& value) { _privateIconNameProperty.SetValue(value); }
    std::string RewardNum() const { return _privateRewardNumProperty.Value; }
    void SetRewardNum(const std::string& value) { _privateRewardNumProperty.SetValue(value); }
    std::string TopText() const { return _privateTopTextProperty.Value; }
    void SetTopText(const std::string& value) { _privateTopTextProperty.SetValue(value); }
    engine::Color RewardNumColor() const { return _privateRewardNumColorProperty.Value; }
    void SetRewardNumColor(engine::Color value) { _privateRewardNumColorProperty.SetValue(value); }
    engine::Color TopTextColor() const { return _privateTopTextColorProperty.Value; }
    void SetTopTextColor(engine::Color value) { _privateTopTextColorProperty.SetValue(value); }

    std::string resId;
    std::int32_t boxLevel = 0;

    /// The explanation bubble of the reward; a chest's own bubble for a chest.
    void Click() override;
    /// The bubble's title and message keys of a reward id; empty for one without explanation.
    static std::pair<std::string, std::string> Explanation(const std::string& resId);

private:
    Zarn::Property<std::string> _privateIconNameProperty;
    Zarn::Property<std::string> _privateRewardNumProperty;
    Zarn::Property<std::string> _privateTopTextProperty;
    Zarn::ColorProperty _privateTopTextColorProperty;
    Zarn::ColorProperty _privateRewardNumColorProperty;
};

/// One hint of a lost battle: its icon, its title and the message behind it.
class FailHelpContext : public Zarn::ItemContext {
public:
    std::string Icon() const { return _privateIconProperty.Value; }
    void SetIcon(const std::string& value) { _privateIconProperty.SetValue(value); }
    std::string Label() const { return _privateLabelProperty.Value; }
    void SetLabel(const std::string& value) { _privateLabelProperty.SetValue(value); }

    std::string contentKey;

    void Click() override;

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateLabelProperty;
};

} // namespace ZarnGUI
