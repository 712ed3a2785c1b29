#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"
#include "game/world/map/map_resources_produce_data.h"

#include <string>

namespace ZarnGUI {

/// A resource base's production sheet: its picture and hint, how much it makes per how many
/// hours, how much it stores, and the bonus while its production is accelerated.
class PopPage_MapResource : public AbstractPage {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string SpeedStr() const { return _privateSpeedStrProperty.Value; }
    std::string StorageStr() const { return _privateStorageStrProperty.Value; }
    std::string AccTip() const { return _privateAccTipProperty.Value; }

    /// The speed and storage lines of a row, with the bonus (0 when not accelerated).
    static std::string SpeedText(const Zarn::Map_ResourcesProduceData& row, bool accelerated, float bonus);
    static std::string StorageText(const Zarn::Map_ResourcesProduceData& row, bool accelerated, float bonus);
    void Refresh();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateResIconProperty;
    Zarn::Property<std::string> _privateSpeedStrProperty;
    Zarn::Property<std::string> _privateStorageStrProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::Property<std::string> _privateAccTipProperty;
};

} // namespace ZarnGUI
