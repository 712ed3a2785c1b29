/*
 * Turns the weapon property text into a list of rows and answers queries by scanning that list.
 * `Load` parses the text and has `ReadRow` build a row from each entry, sorting its fields into
 * plain values and value|probability pairs. The lookups by code, by slot and id, and by slot all
 * walk the same list, and the other queries build on them. Rows are shared as const, so a caller
 * that holds one keeps it valid even after a later load replaces the list.
 */
#include "game/planes/weapons/weapon_property_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/extensions/split_text.h"

#include <algorithm>
#include <span>

namespace Zarn {
namespace {

// The weapon's code is passed in only to name the faulty row in the error.
float ParseFloat(std::string_view text, const std::string& code) {
    const auto parsed = engine::NumberParse::TryParseSingle(text);
    if (!parsed)
        throw engine::FormatError("weaponProperty: " + code + " has the value \"" + std::string(text) +
                                  "\", which is no number");
    return *parsed;
}

// A missing field gives an empty text, which lets the caller report it with the same error as an
// unreadable one.
std::string TextOf(const engine::ValueDict& row, std::string_view key) {
    const auto* found = row.Find(std::string(key));
    return found != nullptr ? found->ToString() : std::string();
}

std::shared_ptr<WeaponProperty> ReadRow(const std::string& code, const engine::Value& value) {
    auto row = std::make_shared<WeaponProperty>();
    row->Code = code;
    const auto fields = value.AsDict();
    // An entry that is not an object still makes a row: it keeps the default id -1 and the cannon
    // slot, and has no values.
    if (fields == nullptr)
        return row;
    const auto typeText = TextOf(*fields, "Type");
    const auto type = ParseWeaponType(typeText);
    if (!type)
        throw engine::FormatError("weaponProperty: " + code + " has the type \"" + typeText + "\"");
    const auto idText = TextOf(*fields, "id");
    const auto id = engine::NumberParse::TryParseInt32(idText);
    if (!id)
        throw engine::FormatError("weaponProperty: " + code + " has the id \"" + idText + "\"");
    row->WeaponType = *type;
    row->Id = *id;
    // Keys that name no property, "Type" and "id" among them, are passed over, so extra fields in
    // the table do not fail the load.
    for (const auto& [key, field] : *fields) {
        const auto property = ParseWeaponPropertyType(key);
        if (!property)
            continue;
        const auto text = field.ToString();
        if (WeaponPropertyCfgData::IsExtProperty(*property)) {
            // "30|0.5" becomes the value 30 with the probability 0.5. Pieces after the second are
            // ignored; a text without "|" has only one piece and fails the load.
            const auto pieces = Extensions::SplitKeepingEmpty(text, "|");
            if (pieces.size() < 2)
                throw engine::FormatError("weaponProperty: " + code + "'s " + key + " is not a value|probability pair");
            row->ExtPropertyData[*property] = ValueProbPair(ParseFloat(pieces[0], code), ParseFloat(pieces[1], code));
        } else {
            row->PropertyData[*property] = ParseFloat(text, code);
        }
    }
    return row;
}

} // namespace

std::shared_ptr<const WeaponProperty> WeaponPropertyCfgData::GetWeaponProperty(std::string_view code) const {
    for (const auto& row : _weaponPropertyList) {
        if (row->Code == code)
            return row;
    }
    return nullptr;
}

// Ids repeat between the slots: the free cannon and the free missile both have id 1, so the slot
// is needed to tell them apart.
std::shared_ptr<const WeaponProperty> WeaponPropertyCfgData::GetWeaponProperty(WeaponType type, std::int32_t id) const {
    for (const auto& row : _weaponPropertyList) {
        if (row->WeaponType == type && row->Id == id)
            return row;
    }
    return nullptr;
}

std::string WeaponPropertyCfgData::GetWeaponCode(WeaponType type, std::int32_t id) const {
    if (const auto row = GetWeaponProperty(type, id))
        return row->Code;
    engine::Log::Error("出错!! WeaponType:" + std::string(WeaponTypeName(type)) + " weaponIdx:" + std::to_string(id));
    return {};
}

std::vector<std::shared_ptr<const WeaponProperty>> WeaponPropertyCfgData::GetWeaponPropertyList(WeaponType type) const {
    std::vector<std::shared_ptr<const WeaponProperty>> rows;
    for (const auto& row : _weaponPropertyList) {
        if (row->WeaponType == type)
            rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> WeaponPropertyCfgData::GetWeaponCodeList(WeaponType type) const {
    std::vector<std::string> codes;
    for (const auto& row : GetWeaponPropertyList(type))
        codes.push_back(row->Code);
    return codes;
}

std::map<WeaponPropertyType, float> WeaponPropertyCfgData::GetWeaponPropertyShow(std::string_view code) const {
    std::map<WeaponPropertyType, float> shown;
    const auto row = GetWeaponProperty(code);
    // A row of the `Null` slot has to leave here, because the choice below treats whatever is not
    // a cannon as a missile.
    if (row == nullptr || row->WeaponType == WeaponType::Null)
        return shown;
    const std::span<const WeaponPropertyType> list =
        row->WeaponType == WeaponType::Cannon ? std::span(kCannonPropertyShow) : std::span(kMissilePropertyShow);
    const auto listed = [&](WeaponPropertyType type) { return std::ranges::find(list, type) != list.end(); };
    // The show lists only filter. The result is a map, so it comes out in the order of the
    // enumeration, not of the lists.
    for (const auto& [type, value] : row->PropertyData) {
        if (listed(type))
            shown[type] = value;
    }
    // The probability is dropped here. A type is stored either as a plain value or as a pair,
    // never both, so this loop does not overwrite the one above.
    for (const auto& [type, pair] : row->ExtPropertyData) {
        if (listed(type))
            shown[type] = pair.Value;
    }
    return shown;
}

float WeaponPropertyCfgData::GetMissileMaxTraceAngle(std::string_view code) const {
    const auto row = GetWeaponProperty(code);
    return row != nullptr ? row->GetAttrValue(WeaponPropertyType::MTraceAngMax) : 0.0f;
}

// Decides both how `ReadRow` parses a field and which map holds it, so a new pair type must be
// added here before the table can use it.
bool WeaponPropertyCfgData::IsExtProperty(WeaponPropertyType type) {
    return type == WeaponPropertyType::CPierceDmg || type == WeaponPropertyType::MElecDmg;
}

void WeaponPropertyCfgData::Load(const std::optional<std::string>& text) {
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr)
        throw engine::FormatError("weaponProperty: the text is not an object");
    // Rows are collected aside and moved in only after the last one has been read. An error thrown
    // by `ReadRow` thus leaves the previous list as it was.
    std::vector<std::shared_ptr<const WeaponProperty>> rows;
    for (const auto& [code, value] : *root)
        rows.push_back(ReadRow(code, value));
    _weaponPropertyList = std::move(rows);
}

} // namespace Zarn
