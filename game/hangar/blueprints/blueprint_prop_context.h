#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One blueprint prop in the prop list: its picture and name, the stock against the limit for the
/// player's level, and a tap that opens the prop's page.
class BlueprintPropContext : public Zarn::ItemContext {
public:
    std::string resId;

    /// Fills the item from the prop's id, the player's stock and level.
    void SetUp(const std::string& id, std::int32_t playerLevel);
    void Click() override;

    std::string Icon() const { return _privateIconProperty.Value; }
    std::string ItemName() const { return _privateItemNameProperty.Value; }
    std::int32_t OwnAmt() const { return _privateOwnAmtProperty.Value; }
    std::int32_t LimitAmt() const { return _privateLimitAmtProperty.Value; }
    float Progress() const { return _privateProgressProperty.Value; }
    bool FullStock() const { return _privateFullStockProperty.Value; }
    std::string ParticleName() const { return _privateParticleNameProperty.Value; }

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateItemNameProperty;
    Zarn::IntProperty _privateOwnAmtProperty;
    Zarn::IntProperty _privateLimitAmtProperty;
    Zarn::FloatProperty _privateProgressProperty;
    Zarn::BoolProperty _privateFullStockProperty;
    Zarn::Property<std::string> _privateParticleNameProperty;
};

} // namespace ZarnGUI
