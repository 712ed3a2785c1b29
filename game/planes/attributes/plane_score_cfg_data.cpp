/*
 * Reads the weights of the plane score from the sections "score", "attr", "characterLimit" and
 * "character", and hands them to the score calculation. Unlike the attribute tables, loading does
 * not catch its own errors: a malformed entry throws out of Load. The getters are strict as well
 * and throw on an absent axis or character level; the exception is the character limit, where an
 * unlisted plane class counts as 0.
 */
#include "game/planes/attributes/plane_score_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/core/extensions/split_text.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/enum_names.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"

#include <array>

namespace Zarn {

namespace {

constexpr std::string_view kScoreTypeNames[] = {"All",      "Missile", "Cannon",  "Agility",
                                                "Mobility", "Defense", "Electron"};
constexpr float kCharacterSlots = 4.0f;
// PartialScore multiplies by the core attribute's margin over its lower limit, while other
// attributes add weighted terms. With core value 150 and limit 100, and another value 30 with
// limits 10 and 40 and factor 0.5, the score is 50 * (1 + 20 / 40 * 0.5) = 62.5.
constexpr PlaneAttrType kCoreAttrs[] = {PlaneAttrType::MDmg, PlaneAttrType::CDmg, PlaneAttrType::Agility,
                                        PlaneAttrType::Armor};

// Unwraps a parsed key, so that a misspelt axis, attribute or plane class stops the load with the
// key in the message.
template <typename E>
E Named(std::optional<E> parsed, const std::string& key) {
    if (!parsed)
        throw engine::ArgumentError("planeScore: '" + key + "' names nothing");
    return *parsed;
}

// "LowerLimit,UpperLimit,third": the texts must hold three numbers.
std::array<float, 3> ThreeNumbers(const engine::Value& value) {
    if (value.Type() != engine::ValueType::String)
        throw engine::InvalidCastError("planeScore: a range must be a text");
    const std::string text = value.ToString();
    const auto parts = Extensions::SplitKeepingEmpty(text, ",");
    // Pieces after the third are ignored. The third number is the ScoreFix exponent for an axis in
    // "score" and the Factor weight for an attribute in "attr".
    if (parts.size() < 3)
        throw engine::IndexError("planeScore: '" + value.ToString() + "' holds fewer than three numbers");
    std::array<float, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = engine::Value(std::string(parts[i])).ToSingle();
    return numbers;
}

std::shared_ptr<engine::ValueDict> SectionOf(const engine::ValueDict& file, std::string_view name) {
    auto section = file.At(name).AsDict();
    if (!section)
        throw engine::InvalidCastError("planeScore: '" + std::string(name) + "' is not an object");
    return section;
}

} // namespace

std::optional<PlaneScoreType> ParsePlaneScoreType(std::string_view text) {
    return EnumNames::Parse<PlaneScoreType>(kScoreTypeNames, text, 0);
}

bool PlaneScoreCfgData::IsCoreAttr(PlaneAttrType type) {
    return std::find(std::begin(kCoreAttrs), std::end(kCoreAttrs), type) != std::end(kCoreAttrs);
}

void PlaneScoreCfgData::Load(const std::optional<std::string>& text) {
    // This check and the next run before a map is cleared, so a file refused by them leaves the
    // loaded weights as they were.
    if (!text)
        throw engine::NullReferenceError("planeScore has no text");
    const auto file = engine::Json::Parse(*text).AsDict();
    if (!file)
        throw engine::InvalidCastError("planeScore is not an object");

    _scoreItemDic.clear();
    for (const auto& member : *SectionOf(*file, "score")) {
        const auto [lower, upper, fix] = ThreeNumbers(member.value);
        PlaneScoreItem item;
        item.LowerLimit = lower;
        // UpperLimit is used as a divisor as it stands, not as the end of a span: Get6DScore
        // computes (score - LowerLimit) / UpperLimit, so limits 100 and 400 turn a score of 300
        // into 0.5.
        item.UpperLimit = upper;
        item.ScoreFix = fix;
        _scoreItemDic[Named(ParsePlaneScoreType(member.key), member.key)] = item;
    }

    _attrDataDic.clear();
    for (const auto& axis : *SectionOf(*file, "attr")) {
        // The subscript creates the list even for an axis without attributes. GetAttrDataArr then
        // returns an empty list instead of throwing, and the partial score comes out as 1 * (0 +
        // 1) = 1.
        auto& items = _attrDataDic[Named(ParsePlaneScoreType(axis.key), axis.key)];
        const auto attrs = axis.value.AsDict();
        if (!attrs)
            throw engine::InvalidCastError("planeScore: attributes of '" + axis.key + "' are not an object");
        for (const auto& attr : *attrs) {
            const auto [lower, upper, factor] = ThreeNumbers(attr.value);
            PlaneScoreAttrItem item;
            item.AttrType = Named(ParsePlaneAttrType(attr.key), attr.key);
            item.IsCore = IsCoreAttr(item.AttrType);
            item.LowerLimit = lower;
            item.UpperLimit = upper;
            item.Factor = factor;
            // The list order is the order in which PartialScore adds up 32-bit floats, so
            // reordering the items can change the last bits of a score.
            items.push_back(item);
        }
    }

    _characterLimitDic.clear();
    for (const auto& member : *SectionOf(*file, "characterLimit"))
        _characterLimitDic[Named(ParsePlaneCategory(member.key), member.key)] =
            member.value.ToSingle() * kCharacterSlots;

    _characterDic.clear();
    // JSON keys are texts, so the level is converted to a number before it can serve as the key.
    for (const auto& member : *SectionOf(*file, "character"))
        _characterDic[engine::Value(member.key).ToInt32()] = member.value.ToSingle();
}

const std::vector<PlaneScoreAttrItem>& PlaneScoreCfgData::GetAttrDataArr(PlaneScoreType type) const {
    const auto it = _attrDataDic.find(type);
    if (it == _attrDataDic.end())
        throw engine::IndexError("planeScore has no attributes of axis " + std::to_string(static_cast<int>(type)));
    return it->second;
}

const PlaneScoreItem& PlaneScoreCfgData::GetScoreItem(PlaneScoreType type) const {
    const auto it = _scoreItemDic.find(type);
    // The overall score asks for each of the six axes, so one absent from "score" makes it throw,
    // while a single partial score reads just the attribute lists.
    if (it == _scoreItemDic.end())
        throw engine::IndexError("planeScore has no axis " + std::to_string(static_cast<int>(type)));
    return it->second;
}

float PlaneScoreCfgData::GetCharacterFactor(std::int32_t level) const {
    const auto it = _characterDic.find(level);
    // Levels are matched exactly, without interpolation or clamping, so each level that is asked
    // for needs its own entry.
    if (it == _characterDic.end())
        throw engine::IndexError("planeScore has no factor of character level " + std::to_string(level));
    return it->second;
}

float PlaneScoreCfgData::GetMaxCharacterScoreRatio(const std::string& code) const {
    const PlaneCategory category = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(code);
    const auto it = _characterLimitDic.find(category);
    return it == _characterLimitDic.end() ? 0.0f : it->second;
}

} // namespace Zarn
