/*
 * Holds the player's character slots, pending development results and development counts, and
 * builds the requests that ask the server to change them. Loading splits one JSON object into
 * three maps: the two reserved keys are read and removed first, and the remaining keys are taken
 * as plane codes. Slot ids are checked against the character table during the load, so that table
 * must be ready by then. Apart from dropping a pending result on giving up, the requests leave the
 * stored state alone, and the next load brings the outcome.
 */
#include "game/planes/characters/plane_character_profile.h"

#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"

#include <algorithm>

namespace Zarn {

namespace {

// Erases every occurrence of the prefix and parses what is left: "t2" with prefix 't' gives 2. A
// name without a readable number counts as slot 0.
std::int32_t SlotOf(const std::string& name, char prefix) {
    std::string digits = name;
    std::erase(digits, prefix);
    return engine::NumberParse::TryParseInt32(digits).value_or(0);
}

// Only a text id counts; a missing id or one of another type becomes "0", the mark for no
// character.
std::string IdOf(const engine::ValueDict& record) {
    const engine::Value* id = record.Find("id");
    return id && id->Type() == engine::ValueType::String ? id->ToString()
                                                         : std::string(PlaneCharacterProfile::NoneType);
}

} // namespace

// The maps are emptied before parsing, so records from an earlier load never mix with the new
// ones.
void PlaneCharacterProfile::Load(const std::optional<std::string>& jsonContent) {
    _data.clear();
    _tmpValue.clear();
    _devCnt.clear();
    const auto root = ParseOrNone(jsonContent).AsDict();
    if (!root)
        return;
    if (const auto pending = DataUtil::TryGetDictionary(root.get(), TmpValueKey)) {
        for (const auto& [planeCode, slots] : *pending) {
            const auto records = slots.AsDict();
            if (!records)
                break;
            auto& plane = _tmpValue[planeCode];
            for (const auto& [name, value] : *records) {
                auto info = std::make_shared<CharacterInfo>();
                if (const auto record = value.AsDict()) {
                    info->CharFullTypeId = IdOf(*record);
                    info->CharLevel = DataUtil::TryGetInt(*record, "lv", 1);
                }
                // Pending results are keyed by slot number, since a plane may have one for slot 2
                // and none for slot 0. Unlike the slots below, their ids are not checked against
                // the character table.
                plane[SlotOf(name, 't')] = std::move(info);
            }
        }
        // Taken out so that the last loop doesn't meet this key as a plane code.
        root->Remove(TmpValueKey);
    }
    if (const auto counts = DataUtil::TryGetDictionary(root.get(), DevCntKey)) {
        for (const auto& [planeCode, slots] : *counts) {
            const auto records = slots.AsDict();
            if (!records)
                break;
            auto& plane = _devCnt[planeCode];
            for (const auto& [name, value] : *records)
                plane[SlotOf(name, 'c')] = value.TryToInt32().value_or(0);
        }
        root->Remove(DevCntKey);
    }
    const auto table = CfgDataCollection::GetTextCfg<PlaneCharacterCfgData>();
    for (const auto& [planeCode, value] : *root) {
        const auto slots = value.AsList();
        if (!slots)
            continue;
        std::vector<Slot> list;
        // An element that is no record still adds a slot. The index in the list is the slot
        // number, so skipping one would shift all the slots after it.
        for (const engine::Value& element : *slots) {
            auto info = std::make_shared<CharacterInfo>();
            if (const auto record = element.AsDict()) {
                info->CharFullTypeId = IdOf(*record);
                info->CharLevel = DataUtil::TryGetInt(*record, "lv", 1);
                info->Locked = DataUtil::TryGetInt(*record, "lk", 0) == 1;
            }
            // "0" is tested first because the lookup logs an error for ids that are not 9
            // characters long, and empty slots are ordinary.
            if (info->CharFullTypeId != NoneType && !table->GetPlaneCharacterByFullTypeId(info->CharFullTypeId))
                info->CharFullTypeId = std::string(NoneType);
            // The state is derived rather than read: being in the list makes a slot active, and
            // holding a known character makes it developed. An id replaced by "0" just above
            // therefore falls back to Activated.
            info->SlotState =
                info->CharFullTypeId != NoneType ? CharacterSlotState::Developmented : CharacterSlotState::Activated;
            list.push_back(std::move(info));
        }
        _data[planeCode] = std::move(list);
    }
}

// The pointer leads into the stored map, and the next load clears that map, so callers must not
// keep it.
const std::vector<PlaneCharacterProfile::Slot>*
PlaneCharacterProfile::GetPlaneChar(const std::string& planeCode) const {
    const auto found = _data.find(planeCode);
    return found != _data.end() ? &found->second : nullptr;
}

// A slot is active by being within the plane's list, whether or not it holds a character. With two
// entries, slots 0 and 1 are active and slot 2 is not.
bool PlaneCharacterProfile::IsSloatActive(const std::string& planeCode, std::int32_t slot) const {
    const auto* slots = GetPlaneChar(planeCode);
    return slots && slot >= 0 && static_cast<std::size_t>(slot) < slots->size();
}

// Returns the stored record itself, not a copy, so a change made through it alters the profile. An
// inactive slot gives null.
PlaneCharacterProfile::Slot PlaneCharacterProfile::GetPlaneSloatChar(const std::string& planeCode,
                                                                     std::int32_t slot) const {
    return IsSloatActive(planeCode, slot) ? (*GetPlaneChar(planeCode))[static_cast<std::size_t>(slot)] : nullptr;
}

PlaneCharacterProfile::Slot PlaneCharacterProfile::GetPlaneNewSloatChar(const std::string& planeCode,
                                                                        std::int32_t slot) const {
    const auto plane = _tmpValue.find(planeCode);
    if (plane == _tmpValue.end())
        return nullptr;
    const auto found = plane->second.find(slot);
    return found != plane->second.end() ? found->second : nullptr;
}

// Compares full ids, so another variant of the same type is no match. Searching for "0" finds the
// first active slot without a character.
std::int32_t PlaneCharacterProfile::GetSloatIdByFullTypeId(const std::string& planeCode,
                                                           std::string_view fullTypeId) const {
    const auto* slots = GetPlaneChar(planeCode);
    if (!slots)
        return -1;
    for (std::size_t i = 0; i < slots->size(); ++i) {
        if ((*slots)[i]->CharFullTypeId == fullTypeId)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

// The ids are cut to the type id, which is the form `GetPlaneSubCharacters` expects for its taken
// list.
std::vector<std::string> PlaneCharacterProfile::GetExistPlaneCharFullTypeIds(const std::string& planeCode) const {
    std::vector<std::string> ids;
    if (const auto* slots = GetPlaneChar(planeCode)) {
        for (const Slot& slot : *slots) {
            if (slot->CharFullTypeId != NoneType)
                ids.push_back(PlaneCharacterCfgData::GetTypeIdByFullTypeId(slot->CharFullTypeId));
        }
    }
    return ids;
}

// An unknown plane gives no list, while a plane whose slots are all empty gives an empty one.
std::optional<std::vector<engine::Value>>
PlaneCharacterProfile::GetPlaneCharsWithListObject(const std::string& planeCode) const {
    const auto* slots = GetPlaneChar(planeCode);
    if (!slots)
        return std::nullopt;
    std::vector<engine::Value> list;
    for (const Slot& slot : *slots) {
        // Empty slots are skipped, so a position in the result is not a slot number.
        if (slot->CharFullTypeId == NoneType)
            continue;
        engine::Value entry = engine::Value::NewDict();
        entry.AsDict()->Set("id", slot->CharFullTypeId);
        entry.AsDict()->Set("lv", slot->CharLevel);
        list.push_back(std::move(entry));
    }
    return list;
}

std::int32_t PlaneCharacterProfile::GetDevCnt(const std::string& planeCode, std::int32_t slot) const {
    const auto plane = _devCnt.find(planeCode);
    if (plane == _devCnt.end())
        return 0;
    const auto found = plane->second.find(slot);
    return found != plane->second.end() ? found->second : 0;
}

PlaneCharacterProfile::Slot PlaneCharacterProfile::GetDefaultCharInfo(const PlaneCharacter& character) {
    auto info = std::make_shared<CharacterInfo>();
    info->CharFullTypeId = character.CharFullTypeId;
    std::int32_t min = 1;
    std::int32_t max = 1;
    // Only `min` is used. If C ends at level 10, a row of quality B starts at 11.
    CfgDataCollection::GetTextCfg<PlaneCharacterMiscCfgData>()->GetPlaneCharQualityMinMaxLevel(character.CharQuality,
                                                                                               min, max);
    info->CharLevel = min;
    // `SlotState` says the slot isn't open yet, whereas `Locked` is the player's lock on a
    // character, so the two are set apart from each other.
    info->SlotState = CharacterSlotState::Locked;
    info->Locked = false;
    return info;
}

PlaneRequest PlaneCharacterProfile::Development(const std::string& planeCode, std::int32_t slot) const {
    // The exclusive slot is never developed locked.
    const Slot record = slot > 0 ? GetPlaneSloatChar(planeCode, slot) : nullptr;
    const bool locked = record && record->Locked;
    return {"PlaneCharLogic:Development", {planeCode, slot, locked}};
}

// Only builds the request; the pending result stays in `_tmpValue` until the next load.
PlaneRequest PlaneCharacterProfile::Replace(const std::string& planeCode, std::int32_t slot) {
    return {"PlaneCharLogic:Replace", {planeCode, slot}};
}

std::optional<PlaneRequest> PlaneCharacterProfile::Giveup(const std::string& planeCode, std::int32_t slot) {
    const auto plane = _tmpValue.find(planeCode);
    if (plane == _tmpValue.end())
        return std::nullopt;
    // The test above is for the plane, not the slot: erasing a slot without a result does nothing,
    // and the request is still returned.
    plane->second.erase(slot);
    return PlaneRequest{"PlaneCharLogic:Giveup", {planeCode, slot}};
}

PlaneRequest PlaneCharacterProfile::ActivateSubSlot(const std::string& planeCode, std::int32_t slot) {
    return {"PlaneCharLogic:ActivateSubSlot", {planeCode, slot}};
}

// The stored `Locked` flag doesn't change here, so `Development` goes on sending the old one until
// a new record is loaded.
PlaneRequest PlaneCharacterProfile::SetLocked(const std::string& planeCode, std::int32_t slot, bool locked) {
    return {"PlaneCharLogic:SetLocked", {planeCode, slot, locked}};
}

} // namespace Zarn
