/*
 * Reads the equipmentAttr table into flat maps with joined text keys and sums the effects of a set
 * of pieces from them. Load fills the effect map first, then the values, deriving two maxima on
 * the way. The lookups rebuild the same keys, so the order of the parts must agree on both sides.
 * CalcTotalEffect ties this together: it takes each id apart, finds its effect and value, applies
 * the strengthening factor and adds up per effect. A missing entry gives a fallback value, not an
 * exception.
 */
#include "game/planes/equipment/equipment_attr_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/equipment/equipment_utils.h"

#include <algorithm>

namespace Zarn {

namespace {

// Key("X", 2) is "X_2". The number is an effect index for _effectDic but a rarity for the value
// and level maps, which append further parts.
std::string Key(std::string_view code, std::int32_t a) {
    return std::string(code) + "_" + std::to_string(a);
}

std::pair<std::string, std::string> SplitPair(const std::string& name) {
    // Splits at the first underscore: "X_2" gives "X" and "2". Anything after a second one stays
    // in the right half, for IntOf to judge.
    const std::size_t at = name.find('_');
    if (at == std::string::npos)
        throw engine::FormatError("equipmentAttr: '" + name + "' is no pair joined by '_'");
    return {name.substr(0, at), name.substr(at + 1)};
}

std::int32_t IntOf(const std::string& text) {
    const auto value = engine::NumberParse::TryParseInt32(text);
    // Throws instead of defaulting, so a malformed number ends the section that Load is reading.
    if (!value)
        throw engine::FormatError("equipmentAttr: '" + text + "' is no integer");
    return *value;
}

} // namespace

std::vector<std::int32_t> EquipmentAttrCfgData::GetEffectIndexes(std::string_view code) const {
    // The underscore belongs to the prefix, so a longer code that merely begins with this one does
    // not match.
    const std::string prefix = std::string(code) + "_";
    std::vector<std::int32_t> indexes;
    for (const auto& [key, effect] : _effectDic) {
        if (key.starts_with(prefix)) {
            if (const auto index = engine::NumberParse::TryParseInt32(std::string_view(key).substr(prefix.size())))
                indexes.push_back(*index);
        }
    }
    // The hash map yields its keys in no set order, so the ascending order has to be made here.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

void EquipmentAttrCfgData::Load(const std::optional<std::string>& text) {
    // Both sections below read from this root, each in its own try, so a broken one is logged and
    // the other is still attempted.
    std::shared_ptr<engine::ValueDict> root;
    if (text) {
        if (const auto parsed = engine::Json::TryParse(*text))
            root = parsed->AsDict();
    }
    // The per-effect maxima need the effect map, so effects are read first.
    _effectDic.clear();
    try {
        const auto attr = DataUtil::TryGetDictionary(root.get(), "attr");
        if (!attr)
            throw engine::FormatError("equipmentAttr: no \"attr\"");
        for (const auto& kind : *attr) {
            const auto effects = kind.value.AsDict();
            if (!effects)
                throw engine::FormatError("equipmentAttr: \"attr\" of " + kind.key + " is no object");
            for (const auto& effect : *effects) {
                const auto parsed = ParseEquipmentEffect(effect.value.ToString());
                if (!parsed)
                    throw engine::FormatError("equipmentAttr: '" + effect.value.ToString() + "' is no effect");
                // Rebuilt from the parsed integer, so the key has the spelling that Key produces
                // at lookup.
                _effectDic[kind.key + "_" + std::to_string(IntOf(effect.key))] = *parsed;
            }
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "equipmentAttr");
        // Drops a half-read effect map; lookups then log and give NULL_ for every index.
        _effectDic.clear();
    }

    _valueDic.clear();
    _maxEffectLevelDic.clear();
    _maxEffectValueDic.clear();
    try {
        const auto values = DataUtil::TryGetDictionary(root.get(), "attrValue");
        if (!values)
            throw engine::FormatError("equipmentAttr: no \"attrValue\"");
        for (const auto& row : *values) {
            // A row "X_2" with an entry "3_5" means code X, rarity 2, effect level 3 and effect
            // index 5, stored as "X_2_3_5".
            const auto [code, levelText] = SplitPair(row.key);
            const std::int32_t level = IntOf(levelText);
            const auto entries = row.value.AsDict();
            if (!entries)
                throw engine::FormatError("equipmentAttr: \"attrValue\" of " + row.key + " is no object");
            for (const auto& entry : *entries) {
                const auto [effectLevelText, effectIdxText] = SplitPair(entry.key);
                const std::int32_t effectLevel = IntOf(effectLevelText);
                const std::int32_t effectIdx = IntOf(effectIdxText);
                if (!entry.value.IsNumber())
                    throw engine::FormatError("equipmentAttr: " + row.key + " " + entry.key + " is no number");
                const float value = entry.value.ToSingle();
                _valueDic[Key(code, level) + "_" + std::to_string(effectLevel) + "_" + std::to_string(effectIdx)] =
                    value;
                // This key leaves out the effect level: levels 1, 2 and 3 of one effect share an
                // entry, which starts at 0 and ends at 3.
                std::int32_t& maxLevel = _maxEffectLevelDic[Key(code, level) + "_" + std::to_string(effectIdx)];
                maxLevel = std::max(maxLevel, effectLevel);
                // Looked up even for values that are not positive, so an index without an effect
                // is logged here.
                const EquipmentEffect effect = GetEquipmentEffect(code, effectIdx);
                // Tested before operator[], which would otherwise add a 0 entry. The key is the
                // effect alone, so 0.05 and 0.12 from different kinds or rarities leave 0.12.
                if (value > 0.0f) {
                    float& best = _maxEffectValueDic[effect];
                    best = std::max(best, value);
                }
            }
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "equipmentAttr");
        _valueDic.clear();
    }
}

EquipmentEffect EquipmentAttrCfgData::GetEquipmentEffect(std::string_view code, std::int32_t effectIdx) const {
    const std::string key = Key(code, effectIdx);
    const auto found = _effectDic.find(key);
    if (found != _effectDic.end())
        return found->second;
    engine::Log::Error("无效参数" + key);
    return EquipmentEffect::NULL_;
}

EquipmentEffect EquipmentAttrCfgData::GetEquipmentEffect(EquipmentType type, std::int32_t effectIdx) const {
    return GetEquipmentEffect(EquipmentUtils::GetEquipmentCode(type), effectIdx);
}

// `idxInLevel` is the effect level of the table's entry key; swapped with `effectIdx` it would
// quietly read another value or 0.
float EquipmentAttrCfgData::GetEquipmentAttrValue(std::string_view code, std::int32_t level, std::int32_t idxInLevel,
                                                  std::int32_t effectIdx) const {
    const auto found =
        _valueDic.find(Key(code, level) + "_" + std::to_string(idxInLevel) + "_" + std::to_string(effectIdx));
    return found != _valueDic.end() ? found->second : 0.0f;
}

std::int32_t EquipmentAttrCfgData::GetEquipmentMaxEffectLevel(std::string_view code, std::int32_t level,
                                                              std::int32_t effectIdx) const {
    const auto found = _maxEffectLevelDic.find(Key(code, level) + "_" + std::to_string(effectIdx));
    // A stored 4 gives 4; a stored 1 or a missing entry gives 1.
    return found != _maxEffectLevelDic.end() && found->second >= 2 ? found->second : 1;
}

// A null `strengthened` means that no piece is multiplied. Two pieces worth 0.10 and 0.05 in the
// same effect, the first strengthened with a modulus of 1.5, sum to 0.15 + 0.05 = 0.20.
EquipmentAttrCfgData::EffectValues EquipmentAttrCfgData::CalcTotalEffect(const std::vector<std::string>* ids,
                                                                         const std::vector<std::string>* strengthened,
                                                                         float strengthenModulus) const {
    EffectValues total;
    if (!ids)
        return total;
    for (const std::string& id : *ids) {
        const EquipmentRecordIndexDetail detail = EquipmentRecordIndexDetail::DissectToDetail(id);
        if (!detail.isValid) {
            // Adds no worth, but leaves a NULL_ key in the result for the unreadable id.
            total[EquipmentEffect::NULL_] += 0.0f;
            continue;
        }
        const EquipmentEffect effect = GetEquipmentEffect(detail.code, detail.effectIdx);
        float value = GetEquipmentAttrValue(detail.code, detail.level, detail.idxInLevel, detail.effectIdx);
        // Matched by id text, so two equal pieces are both multiplied when the list names their id
        // once.
        if (strengthened && std::find(strengthened->begin(), strengthened->end(), id) != strengthened->end())
            value *= strengthenModulus;
        // operator[] starts a new effect at 0, so a piece whose value is missing still leaves its
        // effect in the map.
        total[effect] += value;
    }
    return total;
}

} // namespace Zarn
