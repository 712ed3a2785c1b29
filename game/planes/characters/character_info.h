#pragma once

#include "game/planes/characters/plane_char_enums.h"
#include "game/planes/characters/plane_character.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {

/// One character slot of a plane: the character it holds ("0" for none), its level counted across
/// qualities, its state and whether the player locked it.
class CharacterInfo {
public:
    std::string CharFullTypeId = "0";
    std::int32_t CharLevel = 1;
    CharacterSlotState SlotState = CharacterSlotState::Locked;
    bool Locked = false;

    /// The row of the id, looked up on first use and kept; none for "0" or an unknown id.
    std::shared_ptr<const Zarn::PlaneCharacter> PlaneCharacter() const;
    /// Value 1 at the level as a percentage number ("5" for 0.05, "12.345" for 0.12345).
    std::string GetValue01Value2UI() const;
    /// Value 2 likewise; a value above 100 (a distance) is printed as it is.
    std::string GetValue02Value2UI() const;
    std::string ToString() const;

private:
    mutable std::shared_ptr<const Zarn::PlaneCharacter> _planeCharacter;
    mutable bool _looked = false;
};

} // namespace Zarn
