/*
 * Turns the two equipment records into per-plane and storage id lists, answers questions about
 * them, and builds the equipment requests. The two loaders clear and refill the lists; the queries
 * then read them, taking kind and nature from the id text itself instead of storing them beside
 * it. Plane lookups go through one accessor that adds an empty entry for an unknown plane, which
 * is why they are not const. The request builders leave both lists as they are; the create ones
 * may also set a timed blocking key.
 */
#include "game/planes/equipment/equip_profile.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/kv_rep_lite.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/timing_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/equipment/equipment_synthesize_cfg_data.h"
#include "game/planes/equipment/equipment_utils.h"
#include "game/planes/progression/plane_profile.h"
#include "game/store/res_helper.h"
#include "game/tutorial/tutorial_profile.h"

#include <algorithm>

namespace Zarn {

namespace {

// Passed along with the blocking key by both tutorial requests; nothing here clears that key by
// hand.
constexpr float kTutorialBlockSeconds = 3.0f;

// The laboratory's tutorial stage has been reached and waits to be completed.
bool InLaboratoryTutorial() {
    const auto tutorial = ProfileMgr::Get<TutorialProfile>();
    return !tutorial->IsComplete(TutorialStage::Laboratory) && tutorial->IsWaitComplete(TutorialStage::Laboratory);
}

// Parses the whole id just to learn whether it holds together. DissectToDetail also logs a
// rejected id, so the loaders drop it without a message of their own.
bool IsValidId(const std::string& id) {
    return EquipmentRecordIndexDetail::DissectToDetail(id).isValid;
}

std::shared_ptr<engine::ValueDict> ParseObject(const std::string& text) {
    // Null stands for empty text, for text that does not parse and for JSON that is no object, so
    // callers need a single test.
    if (text.empty())
        return nullptr;
    const auto parsed = engine::Json::TryParse(text);
    return parsed ? parsed->AsDict() : nullptr;
}

} // namespace

void EquipProfile::LoadActiveEquipmentsRecord(const std::string& text) {
    // Cleared before parsing: a failed or empty record leaves no old plane behind, and an error
    // midway keeps just the planes stored before it.
    _activeEquipments.clear();
    try {
        const auto planes = ParseObject(text);
        if (!planes)
            return;
        for (const auto& [planeCode, value] : *planes) {
            const auto ids = value.AsList();
            if (!ids) {
                // One bad plane is skipped, so the planes after it still load.
                engine::Log::Error("已激活装备,数据错误:" + value.ToString());
                continue;
            }
            std::vector<std::string> list;
            for (const engine::Value& id : *ids) {
                std::string text = id.ToString();
                if (IsValidId(text))
                    list.push_back(std::move(text));
            }
            // Stored even when all its ids were dropped; the plane then has an empty list.
            _activeEquipments[planeCode] = std::move(list);
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("装备存档数据错误.") + error.what());
    }
}

void EquipProfile::LoadSpareSlotRecord(const std::string& text) {
    _spareEquipList.clear();
    try {
        if (text.empty())
            return;
        const auto parsed = engine::Json::TryParse(text);
        const auto ids = parsed ? parsed->AsList() : nullptr;
        if (!ids)
            return;
        for (const engine::Value& id : *ids) {
            // Null entries are passed over before the id check, which would log them as bad ids.
            if (id.IsNone())
                continue;
            std::string idText = id.ToString();
            if (IsValidId(idText))
                _spareEquipList.push_back(std::move(idText));
        }
    } catch (const std::exception& error) {
        engine::Log::Error("LoadSpareSlotRecord : " + text);
        engine::Log::Exception(error, "LoadSpareSlotRecord");
    }
}

std::vector<std::string> EquipProfile::GetSpareEquipList(EquipmentType type) const {
    const std::string code = EquipmentUtils::GetEquipmentCode(type);
    std::vector<std::string> list;
    for (const std::string& id : _spareEquipList) {
        // Compares text without parsing the id, which works because an id begins with its kind's
        // code.
        if (id.starts_with(code))
            list.push_back(id);
    }
    return list;
}

std::vector<std::string>& EquipProfile::GetAllActiveEquipments(const std::string& planeCode) {
    // operator[] inserts a missing plane. The reference points into the map, so edits through it
    // change the profile, and the next LoadActiveEquipmentsRecord makes it invalid.
    return _activeEquipments[planeCode];
}

// Returns copies, so changing the result leaves the plane's own list alone.
std::vector<std::string> EquipProfile::GetAllActiveEquipments(const std::string& planeCode, EquipmentType type) {
    std::vector<std::string> list;
    for (const std::string& id : GetAllActiveEquipments(planeCode)) {
        if (EquipmentRecordIndexDetail::DissectToDetail(id).equipType == type)
            list.push_back(id);
    }
    return list;
}

std::string EquipProfile::GetActiveEquipment(const std::string& planeCode, EquipmentType type) {
    const std::vector<std::string> list = GetAllActiveEquipments(planeCode, type);
    return list.empty() ? std::string() : list.front();
}

void EquipProfile::RemoveActiveEquipment(const std::string& planeCode, EquipmentType type) {
    // Erases every piece of the kind, not just the one GetActiveEquipment would give.
    std::erase_if(GetAllActiveEquipments(planeCode), [type](const std::string& id) {
        return EquipmentRecordIndexDetail::DissectToDetail(id).equipType == type;
    });
}

bool EquipProfile::RemoveRemoveActiveEquipment(const std::string& planeCode, const std::string& id) {
    std::vector<std::string>& list = GetAllActiveEquipments(planeCode);
    const auto found = std::find(list.begin(), list.end(), id);
    if (found == list.end())
        return false;
    // Erases one element, as equal ids are separate pieces: removing a from {a, a, b} leaves {a,
    // b}.
    list.erase(found);
    return true;
}

// With a capacity of 50 and 49 pieces stored, needNum 1 gives 50 > 50, not full, while needNum 2
// gives 51 > 50, full. Below 1 the test is count >= capacity, so a caller asking about 0 still
// learns whether one more piece fits.
bool EquipProfile::IsStorageFull(std::int32_t needNum) const {
    const std::int32_t count = GetSpareEquipmentNum();
    const std::int32_t capacity = ProfileMgr::GameEtcProfile()->EquipRep();
    if (needNum < 1)
        return count >= capacity;
    return count + needNum > capacity;
}

// Plane "P1" with id "X_2_3_5_1" gives "Equip_P1_X_2_3_5_1". The key names no single copy, so
// equal ids on one plane share a timer.
std::string EquipProfile::GetStrengthenTimingKey(std::string_view planeCode, std::string_view id) {
    return "Equip_" + std::string(planeCode) + "_" + std::string(id);
}

bool EquipProfile::IsEquipInStrengthen(std::string_view planeCode, std::string_view id, double* timeRemain) const {
    return ProfileMgr::TimingProfile()->IsTiming(GetStrengthenTimingKey(planeCode, id), timeRemain);
}

// Timers are asked anew on each call, so the list is not to be kept for long. It can serve as
// `strengthened` in EquipmentAttrCfgData::CalcTotalEffect, which also matches by id.
std::vector<std::string> EquipProfile::GetAllStrengthenEquipments(const std::string& planeCode) {
    std::vector<std::string> list;
    for (const std::string& id : GetAllActiveEquipments(planeCode)) {
        if (IsEquipInStrengthen(planeCode, id))
            list.push_back(id);
    }
    return list;
}

std::vector<std::string> EquipProfile::ParseEquipList(const std::string& json, const std::string& planeCode) {
    std::vector<std::string> list;
    if (planeCode.empty())
        return list;
    // The local keeps the parsed object alive while `value` points into it.
    const auto planes = ParseObject(json);
    const engine::Value* value = planes ? planes->Find(planeCode) : nullptr;
    const auto ids = value ? value->AsList() : nullptr;
    if (!ids)
        return list;
    for (const engine::Value& id : *ids)
        list.push_back(id.ToString());
    return list;
}

bool EquipProfile::IsEnoughResToCreateEquipment(EquipmentType type) {
    const auto prices = CfgDataCollection::GetTextCfg<EquipmentSynthesizeCfgData>();
    // Rarities are tried from 1 to 3 and the first affordable one settles it, so the result says
    // that some rarity can be paid, not which.
    for (std::int32_t level = 1; level <= 3; ++level) {
        // A rarity the table does not sell cannot be created, though its empty price costs nothing.
        const auto item = prices->GetEquipmentSynthesizeItem(type, level);
        if (item && ResHelper::IsResEnough(item->price, false))
            return true;
    }
    return false;
}

EquipmentType EquipProfile::EnoughResToCreateEquipment() {
    // kKindOrder sets the priority: with engine and radar both affordable, the answer is engine.
    for (EquipmentType type : kKindOrder) {
        if (IsEnoughResToCreateEquipment(type))
            return type;
    }
    return EquipmentType::none;
}

std::int32_t EquipProfile::HasUnusedEquipmentForPlane(const std::string& planeCode) {
    // Tested first, so a plane that is not usable gives 0 and gets no empty entry in the map.
    if (!ProfileMgr::PlaneProfile()->IsPlaneUsable(planeCode))
        return 0;
    const PlaneNature nature = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneNature(planeCode);
    std::int32_t count = 0;
    // Counts kinds, not pieces: a plane with only an engine, and a storage of two fitting armors
    // and one radar of the wrong nature, gives 1.
    for (EquipmentType type : kKindOrder) {
        if (!GetAllActiveEquipments(planeCode, type).empty())
            continue;
        const std::vector<std::string> spare = GetSpareEquipList(type);
        if (std::any_of(spare.begin(), spare.end(), [nature](const std::string& id) {
                return EquipmentUtils::IsNatureMatch(EquipmentRecordIndexDetail::DissectToDetail(id).nature, nature);
            }))
            ++count;
    }
    return count;
}

PlaneRequest EquipProfile::CreateEquipment(EquipmentType type, std::int32_t level) {
    return CreateEquipmentRequest(type, level, InLaboratoryTutorial());
}

PlaneRequest EquipProfile::BatchCreateEquipment(EquipmentType type, std::int32_t level, std::int32_t chunk) {
    return BatchCreateEquipmentRequest(type, level, chunk, InLaboratoryTutorial());
}

PlaneRequest EquipProfile::CreateEquipmentRequest(EquipmentType type, std::int32_t level, bool inLaboratoryTutorial) {
    const std::string code = EquipmentUtils::GetEquipmentCode(type);
    if (!inLaboratoryTutorial)
        return {"PlaneLogic:CreateEquipment", {code, level}};
    // Set while the request is built, not when it is sent, so build it only when about to send it.
    KVRepLite::SetKeyValue("BlockLaboratoryRequest", true, kTutorialBlockSeconds);
    return {"PlaneLogic:CreateEquipmentInTutorial", {code, level}};
}

PlaneRequest EquipProfile::BatchCreateEquipmentRequest(EquipmentType type, std::int32_t level, std::int32_t chunk,
                                                       bool inLaboratoryTutorial) {
    const std::string code = EquipmentUtils::GetEquipmentCode(type);
    if (!inLaboratoryTutorial)
        return {"PlaneLogic:BatchCreateEquipment", {code, level, chunk}};
    KVRepLite::SetKeyValue("BlockLaboratoryRequest", true, kTutorialBlockSeconds);
    // The tutorial form ignores `chunk`: a chunk of 10 still sends 1.
    return {"PlaneLogic:BatchCreateEquipmentInTutorial", {code, level, 1}};
}

// Builds the request only: the id is neither looked up in the storage nor moved between the lists.
PlaneRequest EquipProfile::InstallEquipment(const std::string& planeCode, const std::string& id) {
    return {"PlaneLogic:InstallEquipment", {planeCode, id}};
}

PlaneRequest EquipProfile::UninstallEquipment(const std::string& planeCode, const std::string& id) {
    return {"PlaneLogic:UninstallEquipment", {planeCode, id}};
}

PlaneRequest EquipProfile::StrengthenEquipment(const std::string& planeCode, const std::string& id, double serverNow) {
    return {"PlaneLogic:StrengthenEquipment", {planeCode, id, serverNow}};
}

PlaneRequest EquipProfile::ReclaimEquipment(const std::string& id) {
    return {"PlaneLogic:ReclaimEquipment", {id}};
}

PlaneRequest EquipProfile::BatchReclaimEquipment(const std::string& ids) {
    return {"PlaneLogic:BatchReclaimEquipment", {ids}};
}

} // namespace Zarn
