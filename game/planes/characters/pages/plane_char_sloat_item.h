#pragma once

#include "engine/math/vector.h"
#include "game/planes/characters/plane_char_enums.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
template <typename T>
class ValueTween;
} // namespace engine

namespace Zarn {
class CharacterInfo;
class PlaneCharacter;
} // namespace Zarn

namespace ZarnGUI {

/// One of a plane's four character slots on the technology page: the character it holds in its
/// quality's frame, or a grey frame while it is empty, with the slot's state. A tap explains a
/// locked slot, offers to activate a sub slot that can be, and otherwise opens the development.
class PlaneCharSloatItem : public Zarn::ItemContext {
public:
    /// The requirement shown for a locked slot, by slot (the exclusive slot has none).
    static constexpr std::array<const char*, 4> lockedTips{"", "SubAttributeRequirement1", "SubAttributeRequirement2",
                                                           "SubAttributeRequirement3"};

    std::string CurPlaneCode;
    std::int32_t SloatId = 0;
    std::shared_ptr<Zarn::CharacterInfo> CharacterInfo;
    std::shared_ptr<const Zarn::PlaneCharacter> PlaneCharacter;

    /// A slot the plane does not have yet: the exclusive slot shows its character, locked; a sub
    /// slot is grey, and can be activated once the rules allow it.
    void Init(std::int32_t slot, const std::string& planeCode);
    /// An active slot, from its record.
    void InitInfo(std::shared_ptr<Zarn::CharacterInfo> record, std::int32_t slot, const std::string& planeCode);
    void Click() override;
    /// A ring that grows and fades over the slot, inviting a tap.
    void ShowCanActivateEffect();

    std::string Icon() const { return _privateIconProperty.Value; }
    std::string CharQualityBg() const { return _privateCharQualityBgProperty.Value; }
    std::string CharQualityIcon() const { return _privateCharQualityIconProperty.Value; }
    std::int32_t CharState() const { return _privateCharStateProperty.Value; }
    std::string ParticleId() const { return _privateParticleIdProperty.Value; }
    engine::Vector3 UnlockedScale() const { return _privateUnlockedScaleProperty.Value; }
    float UnlockedAlpha() const { return _privateUnlockedAlphaProperty.Value; }
    /// The slot's number as the player counts them; the exclusive slot has none.
    std::string SlotLabel() const { return _privateSlotLabelProperty.Value; }
    void SetParticleId(const std::string& value) { _privateParticleIdProperty.SetValue(value); }

private:
    void SetState(Zarn::CharacterSlotState state);

    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateCharQualityBgProperty;
    Zarn::Property<std::string> _privateCharQualityIconProperty;
    Zarn::IntProperty _privateCharStateProperty;
    Zarn::Property<std::string> _privateParticleIdProperty;
    Zarn::Vector3Property _privateUnlockedScaleProperty;
    Zarn::FloatProperty _privateUnlockedAlphaProperty;
    Zarn::Property<std::string> _privateSlotLabelProperty;
    std::shared_ptr<engine::ValueTween<float>> _alphaTween;
    std::shared_ptr<engine::ValueTween<engine::Vector3>> _scaleTween;
};

} // namespace ZarnGUI
