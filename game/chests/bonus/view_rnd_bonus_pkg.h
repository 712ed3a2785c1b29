#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/binding/view_component_context.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One random bonus package on the campaign map: the picture and amount of what it holds, and a
/// tap that collects it through the server, with the collect sound and the amount flying up.
class ViewRndBonusPkg : public ViewComponentContext {
public:
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string Amount() const { return _privateAmountProperty.Value; }
    const std::string& PosId() const { return _posId; }
    std::int32_t BonusId() const { return _bonusId; }

    void SetData(const std::string& posId, std::int32_t bonusId);
    void OnTapReceive();
    static void PlayCollectAudioClip(const std::string& resourceType);

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateAmountProperty;
    std::string _posId;
    std::int32_t _bonusId = 0;
    bool _receiving = false;
};

} // namespace ZarnGUI
