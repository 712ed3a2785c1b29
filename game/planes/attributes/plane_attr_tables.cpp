/*
 * Fills three attribute tables from JSON text and answers lookups on them: basic values, display
 * ranges, and each plane's own values with its character ids. Each loader empties its maps and
 * hands a lambda to LoadAttrObject, which parses the text, runs the lambda and turns its
 * exceptions into log entries. The lambdas store entry by entry, so the order of the file decides
 * what survives a fault. A lookup that finds no key falls back to zeros, to the entry of
 * kFallbackPlane, or to an empty result.
 */
#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/core/extensions/split_text.h"
#include "game/planes/attributes/plane_attr_ref_cfg_data.h"
#include "game/planes/attributes/plane_basic_attr_cfg_data.h"
#include "game/planes/attributes/plane_spec_attr_cfg_data.h"
#include "game/platform/debug/debugger.h"

namespace Zarn {

namespace {

constexpr const char* kBadText = "数据错误";
constexpr const char* kMissingPlane = " 属性配置错误,尝试使用: C01 ";

// The three tables share one rule: a text that is no object logs and leaves the table empty; a
// fault inside logs and keeps what came before it.
template <typename ReadMembers>
void LoadAttrObject(const std::optional<std::string>& text, const char* fileName, ReadMembers read) {
    std::shared_ptr<engine::ValueDict> members;
    if (text) {
        if (const auto parsed = engine::Json::TryParse(*text))
            members = parsed->AsDict();
    }
    // No text at all and a text that does not parse to an object both end here. The caller has
    // already cleared its maps, so entries of an earlier load are gone too.
    if (!members) {
        engine::Log::Error(kBadText);
        return;
    }
    try {
        read(*members);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, fileName);
    }
}

PlaneAttrType AttrTypeOf(const std::string& key) {
    if (const auto type = ParsePlaneAttrType(key))
        return *type;
    // This throw ends the load at an unknown key: LoadAttrObject catches it, and the entries after
    // that key are not read.
    throw engine::ArgumentError("'" + key + "' is no plane attribute");
}

// Numbers, or texts that hold one.
float FloatOf(const engine::Value& value) {
    if (value.IsNumber())
        return value.ToSingle();
    // Going through the text form makes a quoted "0.25" count the same as a bare 0.25.
    return engine::Value(value.ToString()).ToSingle();
}

} // namespace

void PlaneBasicAttrCfgData::LoadBasicAttr(const std::optional<std::string>& text) {
    basicAttrDic.clear();
    LoadAttrObject(text, "planeBasicAttr", [&](const engine::ValueDict& members) {
        for (const auto& member : members)
            basicAttrDic[AttrTypeOf(member.key)] = FloatOf(member.value);
    });
}

float PlaneBasicAttrCfgData::GetBasicAttr(PlaneAttrType type) const {
    const auto it = basicAttrDic.find(type);
    return it == basicAttrDic.end() ? 0.0f : it->second;
}

void PlaneAttrRefCfgData::LoadAttrRef(const std::optional<std::string>& text) {
    attrRefDic.clear();
    LoadAttrObject(text, "planeAttrRef", [&](const engine::ValueDict& members) {
        for (const auto& member : members) {
            const PlaneAttrType type = AttrTypeOf(member.key);
            const std::string text = member.value.ToString();
            const auto range = Extensions::SplitKeepingEmpty(text, "~");
            // The first two pieces count: "10~50" gives Min 10 and Max 50, and a third piece would
            // be ignored. A text without "~" is a single piece and ends the load.
            if (range.size() < 2)
                throw engine::FormatError("planeAttrRef: '" + member.value.ToString() + "' is no Min~Max range");
            Threshold threshold;
            threshold.Min = engine::Value(std::string(range[0])).ToSingle();
            threshold.Max = engine::Value(std::string(range[1])).ToSingle();
            attrRefDic[type] = threshold;
        }
    });
}

Threshold PlaneAttrRefCfgData::GetAttrRef(PlaneAttrType type) const {
    const auto it = attrRefDic.find(type);
    return it == attrRefDic.end() ? Threshold() : it->second;
}

void PlaneSpecAttrCfgData::LoadPlaneSpecAttr(const std::optional<std::string>& text) {
    specAttrDic.clear();
    PlaneCharDict.clear();
    PlaneExtCharDict.clear();
    LoadAttrObject(text, "planeSpecAttr", [&](const engine::ValueDict& planes) {
        for (const auto& plane : planes) {
            // A plane whose value is not an object is skipped without a log entry and the loop
            // goes on, unlike an unknown attribute name, which ends the load.
            const auto fields = plane.value.AsDict();
            if (!fields)
                continue;
            auto values = std::make_shared<PlaneAttrValues>();
            for (const auto& field : *fields) {
                // "char" and "exchar" hold ids and are no attribute names, so they must be picked
                // out before AttrTypeOf, which would throw on them.
                if (field.key == "char") {
                    PlaneCharDict[plane.key] = field.value.ToString();
                } else if (field.key == "exchar") {
                    // An empty or non-text value adds no entry, so GetPlaneRandomExchars returns
                    // null for that plane. Empty pieces inside a text are kept: "a,,b" makes three
                    // ids.
                    if (field.value.Type() != engine::ValueType::String || field.value.ToString().empty())
                        continue;
                    std::vector<std::string> ids;
                    const std::string text = field.value.ToString();
                    for (std::string_view id : Extensions::SplitKeepingEmpty(text, ","))
                        ids.emplace_back(id);
                    PlaneExtCharDict[plane.key] = std::move(ids);
                } else {
                    (*values)[AttrTypeOf(field.key)] = FloatOf(field.value);
                }
            }
            // Stored after the last field, so a fault inside a plane leaves no attribute row for
            // it, while a "char" read before the fault stays in PlaneCharDict.
            specAttrDic[plane.key] = std::move(values);
        }
    });
}

std::shared_ptr<const PlaneAttrValues> PlaneSpecAttrCfgData::GetSpecAttr(const std::string& code) {
    if (const auto it = specAttrDic.find(code); it != specAttrDic.end())
        return it->second;
    engine::Log::Error(code + kMissingPlane);
    // The subscript adds the fallback row when it is absent, which is why this getter is not
    // const. The empty map then placed there keeps the result from being null and stays until the
    // next load.
    auto& fallback = specAttrDic[kFallbackPlane];
    if (!fallback)
        fallback = std::make_shared<PlaneAttrValues>();
    return fallback;
}

std::optional<std::string> PlaneSpecAttrCfgData::GetPlaneExclusiveChar(const std::string& code) const {
    if (const auto it = PlaneCharDict.find(code); it != PlaneCharDict.end())
        return it->second;
    // A plane that has an attribute row but no "char" field also gets here and borrows the
    // fallback's id.
    Debugger::LogError(code + kMissingPlane);
    if (const auto it = PlaneCharDict.find(kFallbackPlane); it != PlaneCharDict.end())
        return it->second;
    return std::nullopt;
}

const std::vector<std::string>* PlaneSpecAttrCfgData::GetPlaneRandomExchars(const std::string& code) const {
    const auto it = PlaneExtCharDict.find(code);
    // The pointer leads into the table, so it must not be kept across a load, which clears the
    // map.
    return it == PlaneExtCharDict.end() ? nullptr : &it->second;
}

} // namespace Zarn
