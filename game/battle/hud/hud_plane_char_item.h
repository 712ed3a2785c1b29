#pragma once

#include "game/planes/characters/battle/plane_char_property.h"
#include "game/planes/characters/plane_character.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {

/// One item of the HUD's plane-character strip: the character's icon, a grey mask that empties as
/// a timed effect runs out, and how often its condition was met. It keeps the record it shows and
/// the character's table row, for the bubble that a tap opens.
class HudPlaneCharItem : public ItemContext {
public:
    std::string Icon() const { return _privateIconProperty.Value; }
    float MaskValue() const { return _privateMaskValueProperty.Value; }
    bool Active() const { return _privateActiveProperty.Value; }
    std::int32_t MeetCnt() const { return _privateMeetCntProperty.Value; }
    bool Affected() const { return _privateAffectedProperty.Value; }

    void SetIcon(const std::string& icon) { _privateIconProperty.SetValue(icon); }
    void SetMaskValue(float value) { _privateMaskValueProperty.SetValue(value); }
    void SetActive(bool active) { _privateActiveProperty.SetValue(active); }
    void SetMeetCnt(std::int32_t count) { _privateMeetCntProperty.SetValue(count); }
    void SetAffected(bool affected) { _privateAffectedProperty.SetValue(affected); }

    /// The record shown, as the last broadcast listed it.
    Zarn::PlaneCharPropertyItem PlaneCharPropertyItem;
    /// Its row of the character table; none when the table lacks the id.
    std::shared_ptr<const Zarn::PlaneCharacter> PlaneCharacter;

private:
    Property<std::string> _privateIconProperty{std::string()};
    FloatProperty _privateMaskValueProperty;
    BoolProperty _privateActiveProperty;
    IntProperty _privateMeetCntProperty;
    BoolProperty _privateAffectedProperty;
};

} // namespace Zarn
